// quadrel-cli: the engine without a window, for scripts and for testing from outside.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>

#include "Comandos.h"
#include "Repasse.h"
#include "util/Erro.h"
#include "util/Portas.h"
#include "util/Regional.h"
#include "util/Texto.h"
#include "util/Win1252.h"

namespace quadrel::cli {

namespace {
// The registry is a function-local static, so it is built on first use. TRegistraComando objects
// in other translation units can therefore register during static initialisation in any order.
// Being a std::map, it keeps commands sorted by name.
std::map<std::string, TComandoCli>& Registro() {
  static std::map<std::string, TComandoCli> r;
  return r;
}
}  // namespace

TRegistraComando::TRegistraComando(const TComandoCli& comando) {
  // A second command with the same Nome replaces the first, because operator[] assigns over it.
  Registro()[comando.Nome] = comando;
}

const std::vector<const TComandoCli*>& ComandosRegistrados() {
  // The list is built once, on the first call, so a command registered after that call is not in
  // it. The pointers refer to the map's own elements, and std::map does not move those when others
  // are inserted.
  static const std::vector<const TComandoCli*> lista = [] {
    std::vector<const TComandoCli*> l;
    for (const auto& [nome, c] : Registro()) l.push_back(&c);
    return l;
  }();
  return lista;
}

void EscreveSaida(const std::string& win1252) {
  std::string utf8 = Win1252ParaUtf8(win1252);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

int Principal(int argc, char** argv) {
  GuardaArgumentos(argv);
  CarregaConfiguracoesRegionais();
  CarregaEntradasPortas();
  // Exit codes: 2 for usage problems (no command, unknown command, EUso), 1 for errors raised
  // while running, 0 for help and version.
  if (argc < 2) {
    EscreveUsoGeral(stderr);
    return 2;
  }
  std::string nome = argv[1];
  if (nome == "--help" || nome == "-h" || nome == "help") {
    EscreveUsoGeral(stdout);
    return 0;
  }
  if (nome == "--version") {
    std::printf("quadrel-cli %s\n", QUADREL_VERSAO);
    return 0;
  }
  auto it = Registro().find(nome);
  if (it == Registro().end()) {
    std::fprintf(stderr, "quadrel-cli: unknown command '%s'\n", nome.c_str());
    EscreveUsoGeral(stderr);
    return 2;
  }
  const TComandoCli& c = it->second;
  // Drops the program and command names: "quadrel-cli render a.lo" gives {"a.lo"}.
  std::vector<std::string> args(argv + 2, argv + argc);
  // "--help" asks for help only among the options, before a "--" that ends them.
  const auto fimOpcoes = std::find(args.begin(), args.end(), "--");
  // With args {"x", "--", "--help"}, fimOpcoes stops at "--", so "--help" is an operand and the
  // command runs.
  if (std::find(args.begin(), fimOpcoes, "--help") != fimOpcoes) {
    EscreveAjuda(stdout, c);
    return 0;
  }
  try {
    return c.Executa(args);
  } catch (const EUso& u) {
    if (!u.Motivo.empty()) std::fprintf(stderr, "quadrel-cli %s: %s\n", c.Nome, u.Motivo.c_str());
    EscreveUso(stderr, c);
    return 2;
  } catch (const EErro& e) {
    // Flushing first keeps output already printed ahead of the error text when both streams go to
    // the same place.
    std::fflush(stdout);
    // Control characters escaped: a name holding a line break keeps the message on one line.
    std::string m = Win1252ParaUtf8(EscapaControles(e.what()));
    std::fprintf(stderr, "%s\n", m.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", EscapaControles(e.what()).c_str());
    return 1;
  }
}

}  // namespace quadrel::cli

int main(int argc, char** argv) {
  return quadrel::cli::Principal(argc, argv);
}
