#include "designer/widgets/ListaDesenho.h"

#include <algorithm>
#include <cstdlib>

#include "platform/qt/SuperficieQt.h"

namespace quadrel {

namespace {
template <class... F>
struct TVisitas : F... {
  using F::operator()...;
};

QRect Normalizado(const TRetangulo& r, int margem) {
  return QRect(QPoint(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom)),
               QPoint(std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)))
      .adjusted(-margem, -margem, margem, margem);
}

// Text is clipped to its rectangle unless its ink lies inside it; the ink is judged by the
// bearings of its ends, so a tall accent or a wide middle glyph may still cross the rectangle
// by part of the font's height.
int MargemTexto(const TDescricaoFonte& fonte) {
  return std::abs(fonte.Altura) / 2 + 8;
}
}  // namespace

void TListaDesenho::Reproduz(TSuperficieQt& superficie, const QRect& area) const {
  for (const auto& [arquivo, imagem] : FImagens) superficie.ConheceImagem(arquivo, imagem);
  int larguraCaneta = 0;
  int margemTexto = MargemTexto(TDescricaoFonte());
  // Wide pens reach half their width beyond the shape, round caps as far again.
  auto alcanca = [&](const TRetangulo& r) {
    return area.intersects(Normalizado(r, larguraCaneta + 1));
  };
  for (const TChamada& chamada : FChamadas) {
    std::visit(TVisitas{
                   [&](const TPincelVazio&) { superficie.DefinePincelVazio(); },
                   [&](const TCaneta& c) {
                     larguraCaneta = std::max(c.Largura, 0);
                     superficie.DefineCaneta(c.Estilo, c.Largura, c.Cor);
                   },
                   [&](const TFonte& f) {
                     margemTexto = MargemTexto(f.Descricao);
                     superficie.DefineFonte(f.Descricao);
                   },
                   [&](const TTexto& t) {
                     if (area.intersects(Normalizado(t.Recorte, margemTexto)))
                       superficie.EscreveTexto(t.X, t.Y, t.Recorte, t.Texto);
                   },
                   [&](const TLinha& l) {
                     if (alcanca({l.De.X, l.De.Y, l.Para.X, l.Para.Y}))
                       superficie.Linha(l.De, l.Para);
                   },
                   [&](const TRetanguloSimples& r) {
                     if (alcanca(r.R)) superficie.Retangulo(r.R);
                   },
                   [&](const TRetanguloArredondado& r) {
                     if (alcanca(r.R))
                       superficie.RetanguloArredondado(r.R, r.LarguraCanto, r.AlturaCanto);
                   },
                   [&](const TImagem& i) {
                     if (area.intersects(Normalizado(i.Destino, 1)))
                       superficie.DesenhaImagem(i.Destino, i.Arquivo);
                   },
                   [&](const TBitmapDesenhado& b) {
                     if (area.intersects(Normalizado(b.Destino, 1)))
                       superficie.DesenhaBitmap(b.Destino, *b.Bitmap);
                   },
               },
               chamada);
  }
}

void TSuperficieListada::DefinePincelVazio() {
  FDestino.DefinePincelVazio();
  FLista.FChamadas.emplace_back(TListaDesenho::TPincelVazio{});
}

void TSuperficieListada::DefineCaneta(TPenStyle estilo, int largura, TColor cor) {
  FDestino.DefineCaneta(estilo, largura, cor);
  FLista.FChamadas.emplace_back(TListaDesenho::TCaneta{estilo, largura, cor});
}

void TSuperficieListada::DefineFonte(const TFont& fonte) {
  DefineFonte(DescricaoDaFonte(fonte));
}

void TSuperficieListada::DefineFonte(const TDescricaoFonte& descricao) {
  FDestino.DefineFonte(descricao);
  if (FTemFonte && descricao == FUltimaFonte) return;
  FUltimaFonte = descricao;
  FTemFonte = true;
  FLista.FChamadas.emplace_back(TListaDesenho::TFonte{descricao});
}

void TSuperficieListada::EscreveTexto(int x, int y, const TRetangulo& recorte,
                                      std::string_view texto) {
  FDestino.EscreveTexto(x, y, recorte, texto);
  FLista.FChamadas.emplace_back(TListaDesenho::TTexto{x, y, recorte, std::string(texto)});
}

void TSuperficieListada::Linha(TPonto de, TPonto para) {
  FDestino.Linha(de, para);
  FLista.FChamadas.emplace_back(TListaDesenho::TLinha{de, para});
}

void TSuperficieListada::Retangulo(const TRetangulo& r) {
  FDestino.Retangulo(r);
  FLista.FChamadas.emplace_back(TListaDesenho::TRetanguloSimples{r});
}

void TSuperficieListada::RetanguloArredondado(const TRetangulo& r, int larguraCanto,
                                              int alturaCanto) {
  FDestino.RetanguloArredondado(r, larguraCanto, alturaCanto);
  FLista.FChamadas.emplace_back(TListaDesenho::TRetanguloArredondado{r, larguraCanto, alturaCanto});
}

void TSuperficieListada::DesenhaImagem(const TRetangulo& destino, const std::string& arquivo) {
  FDestino.DesenhaImagem(destino, arquivo);
  if (!FLista.FImagens.contains(arquivo)) FLista.FImagens.emplace(arquivo, CarregaImagem(arquivo));
  FLista.FChamadas.emplace_back(TListaDesenho::TImagem{destino, arquivo});
}

void TSuperficieListada::DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) {
  FDestino.DesenhaBitmap(destino, bitmap);
  FLista.FChamadas.emplace_back(
      TListaDesenho::TBitmapDesenhado{destino, std::make_unique<const TBitmap>(bitmap)});
}

}  // namespace quadrel
