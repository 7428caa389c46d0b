// Splitting the arguments of the commands into options and positional arguments.
#include <charconv>

#include "Comandos.h"
#include "platform/impressao/Cups.h"
#include "util/Win1252.h"

namespace quadrel::cli {

namespace {
// Only arguments longer than two characters that begin with "--" count as options. So "-"
// (standard output), "-5" and "--" itself pass as values; both callers test "--" before this
// check.
bool EhOpcao(const std::string& a) {
  return a.size() > 2 && a.rfind("--", 0) == 0;
}

// Far beyond any printer; the page's pixel count is capped when it is drawn.
constexpr int kResolucaoMaxima = 1200;

// The value of `opcao`, a whole number from 1 to `maximo`.
int LeNumeroPositivo(const std::string& opcao, const std::string& texto, int maximo) {
  // The whole text must be plain decimal digits. "", "12x", " 5" and "+5" all fail, as does a
  // value past int's range (result_out_of_range). For example, --dpi 0 and --dpi 1201 are both
  // misuse.
  int v = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
  if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size() || v < 1 ||
      v > maximo)
    throw EUso{opcao + " needs a whole number from 1 to " + std::to_string(maximo)};
  return v;
}
}  // namespace

// Options may come before, between or after positional arguments. An option whose bit is missing
// from `aceitas` falls through to EhOpcao and is reported as unknown. A repeated --section, --dpi,
// --printer or --copies keeps the last value, while --var lines accumulate in order.
TOpcoesPagina LeOpcoesPagina(const std::vector<std::string>& args, unsigned aceitas) {
  TOpcoesPagina o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--") {
      o.Posicionais.insert(o.Posicionais.end(), args.begin() + i + 1, args.end());
      break;
    }
    // The value is the next argument whatever it is, even one starting with "--". Advancing i here
    // makes the loop skip it.
    auto valor = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw EUso{a + " needs a value"};
      return args[++i];
    };
    if (a == "--evaluate" && (aceitas & opAvaliacao)) {
      o.Avalia = true;
    } else if (a == "--sample" && (aceitas & opAvaliacao)) {
      o.Amostra = o.Avalia = true;
    } else if (a == "--var") {
      std::string v = Utf8ParaWin1252(valor());
      // Any '=' is enough, so "=x" and "A=" both pass.
      if (v.find('=') == std::string::npos) throw EUso{"--var needs NAME=VALUE"};
      o.Variaveis.push_back(v);
    } else if (a == "--section" && (aceitas & opSessao)) {
      o.Sessao = Utf8ParaWin1252(valor());
    } else if (a == "--dpi" && (aceitas & opResolucao)) {
      o.Resolucao = LeNumeroPositivo(a, valor(), kResolucaoMaxima);
    } else if (a == "--printer" && (aceitas & opImpressora)) {
      o.Impressora = valor();
    } else if (a == "--copies" && (aceitas & opImpressora)) {
      o.Copias = LeNumeroPositivo(a, valor(), kMaximoCopias);
    } else if (EhOpcao(a)) {
      throw EUso{"unknown option " + a};
    } else {
      o.Posicionais.push_back(a);
    }
  }
  return o;
}

// Applies the same rules as LeOpcoesPagina with no option accepted: "--" ends the scan, and any
// other "--"-prefixed argument is misuse.
std::vector<std::string> Posicionais(const std::vector<std::string>& args) {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {
      r.insert(r.end(), args.begin() + i + 1, args.end());
      break;
    }
    if (EhOpcao(args[i])) throw EUso{"unknown option " + args[i]};
    r.push_back(args[i]);
  }
  return r;
}

}  // namespace quadrel::cli
