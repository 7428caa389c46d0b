#pragma once
// The command registry of quadrel-cli: each cmd_*.cpp registers one command with a static
// TRegistraComando, so commands are added without touching the dispatcher.
#include <memory>
#include <string>
#include <vector>

#include "model/Layout.h"

namespace quadrel::cli {

// Arguments arrive as UTF-8 exactly as given (paths stay untouched); a command converts the
// texts it hands to the engine with Utf8ParaWin1252.
using TExecutaComando = int (*)(const std::vector<std::string>& args);

struct TComandoCli {
  const char* Nome;
  const char* Uso;        // "check FILE"
  const char* Descricao;  // one line for the overall usage, more for --help
  TExecutaComando Executa;
};

struct TRegistraComando {
  explicit TRegistraComando(const TComandoCli& comando);
};

// Thrown by a command on misuse: the dispatcher prints the command's usage and exits 2.
struct EUso {
  std::string Motivo;
};

// Writes engine text (Windows-1252) to standard output as UTF-8.
void EscreveSaida(const std::string& win1252);

// The arguments of a command that takes no options. "--" ends the options, so that a value
// beginning with "--" can follow it; any other argument beginning with "--" before it is a
// misuse (EUso).
std::vector<std::string> Posicionais(const std::vector<std::string>& args);

// Splits the options every page command shares: --evaluate, --var NAME=VALUE, --section NAME.
// Throws EUso on an unknown option or a missing value; positional arguments are returned in order,
// and everything after "--" is positional.
struct TOpcoesPagina {
  bool Avalia = false;
  std::vector<std::string> Variaveis;  // Windows-1252 "NAME=VALUE" lines
  std::string Sessao;                  // Windows-1252
  std::vector<std::string> Posicionais;
};
TOpcoesPagina LeOpcoesPagina(const std::vector<std::string>& args, bool aceitaAvaliacao,
                             bool aceitaSessao);

// The layout IN of a page command, opened whole, with the --var lines as its variable values.
// Throws ELeitura when the file holds something other than a layout.
std::unique_ptr<TloLayout> AbreLayoutPagina(const std::string& caminho,
                                            const std::vector<std::string>& variaveis);

// The folder of a layout file with its trailing "/", where its pictures are looked up.
std::string PastaDoLayout(const std::string& caminho);

}  // namespace quadrel::cli
