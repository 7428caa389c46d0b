#pragma once
// The command registry of quadrel-cli: each cmd_*.cpp registers one command with a static
// TRegistraComando, so commands are added without touching the dispatcher.
#include <cstdio>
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
  const char* Uso;     // "check FILE"
  const char* Resumo;  // one sentence for the list of commands
  // The rest of --help: paragraphs separated by "\n", wrapped at 80 columns when printed. A line
  // "  --option  text" wraps under its text.
  const char* Descricao;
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

// The --help lines of the value options both page commands take, joined to their help texts at
// compile time (the help is a string literal).
#define QUADREL_AJUDA_VALORES_PAGINA                                                    \
  "  --evaluate        evaluate the item texts: expressions, masks\n"                   \
  "  --sample          take the NAME=VALUE lines of the layout's Variaveis as values "  \
  "(implies --evaluate)\n"                                                              \
  "  --var NAME=VALUE  a variable's value; repeatable, the first line of a name wins, " \
  "and every --var wins over --sample\n"

// What a page command may take besides --var, which every page command takes.
enum TOpcaoPagina : unsigned {
  opAvaliacao = 1,   // --evaluate and --sample
  opSessao = 2,      // --section NAME
  opResolucao = 4,   // --dpi N
  opImpressora = 8,  // --printer NAME and --copies N
};

// Splits the options of the page commands. Throws EUso on an unknown option or a missing or bad
// value; positional arguments are returned in order, and everything after "--" is positional.
struct TOpcoesPagina {
  bool Avalia = false;
  bool Amostra = false;                // --sample, which implies --evaluate
  std::vector<std::string> Variaveis;  // Windows-1252 "NAME=VALUE" lines
  std::string Sessao;                  // Windows-1252
  int Resolucao = 0;                   // --dpi; 0 when not given
  std::string Impressora;              // --printer, as given (CUPS names are UTF-8)
  int Copias = 1;                      // --copies
  std::vector<std::string> Posicionais;
};
TOpcoesPagina LeOpcoesPagina(const std::vector<std::string>& args, unsigned aceitas);

// The layout IN of a page command, opened whole, with the --var lines as its variable values
// followed, with --sample, by its own sample values. An unknown --section fails (EErro) before
// anything is drawn. Throws ELeitura when the file holds something other than a layout.
std::unique_ptr<TloLayout> AbreLayoutPagina(const std::string& caminho,
                                            const TOpcoesPagina& opcoes);

// The list of commands, one command's usage line and its --help, wrapped at 80 columns.
void EscreveUsoGeral(std::FILE* saida);
void EscreveUso(std::FILE* saida, const TComandoCli& comando);
void EscreveAjuda(std::FILE* saida, const TComandoCli& comando);
// The registered commands by name.
const std::vector<const TComandoCli*>& ComandosRegistrados();

}  // namespace quadrel::cli
