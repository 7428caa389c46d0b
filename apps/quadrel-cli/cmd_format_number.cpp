// format-number FORMAT NUMBER: a number written by a number format.
#include <charconv>

#include "Comandos.h"
#include "util/FormatoNumero.h"
#include "util/Win1252.h"

namespace quadrel::cli {
namespace {

// C notation whatever the locale says: "-1234.5", "1e20", "inf", "nan".
double LeNumeroC(const std::string& texto) {
  std::string_view t = texto;
  // std::from_chars rejects a leading '+', so one is dropped first: "+5" reads as 5, but "++5"
  // still fails.
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  double v = 0;
  const auto [fim, erro] = std::from_chars(t.data(), t.data() + t.size(), v);
  // Surrounding spaces, trailing text and a value out of double's range (such as "1e400") all
  // fail. "inf" and "nan" are accepted.
  if (t.empty() || erro != std::errc() || fim != t.data() + t.size())
    throw EUso{"NUMBER must be a number in C notation, such as -1234.5 or 1e20"};
  return v;
}

int Executa(const std::vector<std::string>& opcoes) {
  const std::vector<std::string> args = Posicionais(opcoes);
  if (args.size() != 2) throw EUso{"expects FORMAT and NUMBER"};
  // FORMAT is converted to Windows-1252. NUMBER is parsed the same way whatever the locale, and
  // only the printed separators follow it.
  EscreveSaida(FormataNumero(Utf8ParaWin1252(args[0]), LeNumeroC(args[1])) + "\n");
  return 0;
}

const TRegistraComando registro(
    {"format-number", "format-number FORMAT NUMBER", "Prints a number in a number format.",
     "NUMBER is written in C notation (-1234.5, 1e20); the separators printed come from the "
     "locale (LC_ALL, LC_NUMERIC, LANG).",
     Executa});

}  // namespace
}  // namespace quadrel::cli
