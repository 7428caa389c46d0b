/*
 * Holds helpers shared by the page outputs: the format chosen from a path's extension, the page
 * size with an A4 portrait fallback, that size in drawing units, a drawing closure over a layout,
 * and the exception and number formatting used when a write fails.
 */
#include "platform/pdf/Pagina.h"

#include <cstdio>

#include "model/Papel.h"
#include "render/Composicao.h"
#include "render/Matricial.h"
#include "util/Erro.h"
#include "util/Texto.h"

namespace quadrel {

std::string ExtensaoMaiuscula(const std::string& caminho) {
  // Searching for the last dot and slash together keeps a dot in a directory name from counting.
  // In "a.b/c" the last hit is '/', so the result is empty.
  const std::size_t ponto = caminho.find_last_of("./");
  if (ponto == std::string::npos || caminho[ponto] != '.') return {};
  return MaiusculasAscii(caminho.substr(ponto + 1));
}

bool FormatoPelaExtensao(const std::string& caminho, TFormatoSaida& formato) {
  const std::string ext = ExtensaoMaiuscula(caminho);
  if (ext == "PNG")
    formato = soPng;
  else if (ext == "SVG")
    formato = soSvg;
  else if (ext == "PDF")
    formato = soPdf;
  else
    return false;
  return true;
}

TPaginaMM PaginaDoLayout(const TloLayout& layout) {
  TPaginaMM p{layout.PagLarguraMM(), layout.PagAlturaMM()};
  // If either side is zero or negative, both sides are replaced by the paper size.
  if (p.LarguraMM <= 0 || p.AlturaMM <= 0)
    TamanhoPapelMM(TXaTipoPapel::A4, poRetrato, p.AlturaMM, p.LarguraMM);
  return p;
}

TTamanho UnidadesDaPagina(const TPaginaMM& pagina) {
  return {UnidadesDeMM(pagina.LarguraMM), UnidadesDeMM(pagina.AlturaMM)};
}

TDesenhoPagina DesenhoDoLayout(const TloLayout& layout, const std::string& secao, bool avaliaTexto,
                               const TContextoDesenho& contexto) {
  // The lambda captures the layout, section and context by reference. Each call draws into a fresh
  // TListaRAW.
  return [&layout, &secao, avaliaTexto, &contexto](ISuperficie& superficie) {
    TListaRAW lista;
    DesenhaLayout(layout, secao, &superficie, &lista, avaliaTexto, 0, contexto);
  };
}

void FalhaGravacao(const std::string& caminho, const std::string& motivo) {
  throw EArquivo("N\xE3o foi poss\xEDvel gravar o arquivo \"" + NomeEmMensagem(caminho) +
                 "\": " + motivo);
}

std::string MilimetrosNaMensagem(double mm) {
  char texto[64];
  // %.12g gives up to 12 significant digits without trailing zeros. For example, 297.5 prints
  // "297.5" and becomes "297,5" once the dot is replaced.
  std::snprintf(texto, sizeof texto, "%.12g", mm);
  std::string s = texto;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace quadrel
