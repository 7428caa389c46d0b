#pragma once
// Expected layout-file text, line by line.
#include <initializer_list>
#include <string>

namespace quadrel::teste {

// The lines, each ended with CR LF as the writer ends them.
inline std::string Linhas(std::initializer_list<const char*> linhas) {
  std::string s;
  for (const char* l : linhas) s += std::string(l) + "\r\n";
  return s;
}

// The printer codes of a new layout from Fonte6cpi on, as written for a root layout.
inline const std::string kCodigosControleDesde6cpi = Linhas({
    "  CodigosControle.Fonte6cpi = '27 77 18 14'",
    "  CodigosControle.Fonte10cpi = '27 80 18 20'",
    "  CodigosControle.Fonte12cpi = '27 77 18 20'",
    "  CodigosControle.Fonte17cpi = '27 80 15 20'",
    "  CodigosControle.Fonte20cpi = '27 77 15 20'",
    "  CodigosControle.AtivaNegrito = '27 69'",
    "  CodigosControle.DesatNegrito = '27 70'",
    "  CodigosControle.AtivaItalico = '27 52'",
    "  CodigosControle.DesatItalico = '27 53'",
    "  CodigosControle.AtivaSublinhado = '27 45 1'",
    "  CodigosControle.DesatSublinhado = '27 45 0'",
    "  CodigosControle.SaltoPagina = '12'",
    "  CodigosControle.RetornoCarro = '13'",
    "  CodigosControle.SaltoLinha = '10'",
    "  CodigosControle.EntreLinhas = '27 51 1'",
    "  CodigosControle.EntreLinhasDiv = 216",
    "  CodigosControle.EntreLinhasTipo = tsPolegada",
});

}  // namespace quadrel::teste
