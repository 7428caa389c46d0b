// quadrel-cli: the engine without a window, for scripts and for testing from outside.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>

#include "Comandos.h"
#include "util/Erro.h"
#include "util/Portas.h"
#include "util/Regional.h"
#include "util/Win1252.h"

namespace quadrel::cli {

namespace {
std::map<std::string, TComandoCli>& Registro() {
  static std::map<std::string, TComandoCli> r;
  return r;
}

int UsoGeral(std::FILE* f) {
  std::fprintf(f, "usage: quadrel-cli COMMAND [ARGS...]\n\ncommands:\n");
  for (const auto& [nome, c] : Registro()) std::fprintf(f, "  %-60s %s\n", c.Uso, c.Descricao);
  std::fprintf(f, "\nEach command takes --help.\n");
  return 2;
}
}  // namespace

TRegistraComando::TRegistraComando(const TComandoCli& comando) {
  Registro()[comando.Nome] = comando;
}

void EscreveSaida(const std::string& win1252) {
  std::string utf8 = Win1252ParaUtf8(win1252);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

TOpcoesPagina LeOpcoesPagina(const std::vector<std::string>& args, bool aceitaAvaliacao,
                             bool aceitaSessao) {
  TOpcoesPagina o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {
      o.Posicionais.insert(o.Posicionais.end(), args.begin() + i + 1, args.end());
      break;
    }
    auto valor = [&]() -> std::string {
      if (i + 1 >= args.size()) throw EUso{a + " needs a value"};
      return Utf8ParaWin1252(args[++i]);
    };
    if (a == "--evaluate" && aceitaAvaliacao) {
      o.Avalia = true;
    } else if (a == "--var") {
      std::string v = valor();
      if (v.find('=') == std::string::npos) throw EUso{"--var needs NAME=VALUE"};
      o.Variaveis.push_back(v);
    } else if (a == "--section" && aceitaSessao) {
      o.Sessao = valor();
    } else if (a.size() > 2 && a.rfind("--", 0) == 0) {
      throw EUso{"unknown option " + a};
    } else {
      o.Posicionais.push_back(a);
    }
  }
  return o;
}

std::vector<std::string> Posicionais(const std::vector<std::string>& args) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {
      r.insert(r.end(), args.begin() + i + 1, args.end());
      break;
    }
    if (args[i].size() > 2 && args[i].rfind("--", 0) == 0) throw EUso{"unknown option " + args[i]};
    r.push_back(args[i]);
  }
  return r;
}

int Principal(int argc, char** argv) {
  CarregaConfiguracoesRegionais();
  CarregaEntradasPortas();
  if (argc < 2) return UsoGeral(stderr);
  std::string nome = argv[1];
  if (nome == "--help" || nome == "-h" || nome == "help") {
    UsoGeral(stdout);
    return 0;
  }
  auto it = Registro().find(nome);
  if (it == Registro().end()) {
    std::fprintf(stderr, "quadrel-cli: unknown command '%s'\n", nome.c_str());
    return UsoGeral(stderr);
  }
  const TComandoCli& c = it->second;
  std::vector<std::string> args(argv + 2, argv + argc);
  // "--help" asks for help only among the options, before a "--" that ends them.
  const auto fimOpcoes = std::find(args.begin(), args.end(), "--");
  if (std::find(args.begin(), fimOpcoes, "--help") != fimOpcoes) {
    std::printf("usage: quadrel-cli %s\n\n%s\n", c.Uso, c.Descricao);
    return 0;
  }
  try {
    return c.Executa(args);
  } catch (const EUso& u) {
    if (!u.Motivo.empty()) std::fprintf(stderr, "quadrel-cli %s: %s\n", c.Nome, u.Motivo.c_str());
    std::fprintf(stderr, "usage: quadrel-cli %s\n", c.Uso);
    return 2;
  } catch (const EErro& e) {
    std::fflush(stdout);
    std::string m = Win1252ParaUtf8(e.what());
    std::fprintf(stderr, "%s\n", m.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

}  // namespace quadrel::cli

int main(int argc, char** argv) {
  return quadrel::cli::Principal(argc, argv);
}
