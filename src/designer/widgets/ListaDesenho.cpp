/*
 * Records a page's surface calls so they can be replayed or compared. TSuperficieListada forwards
 * each call to a Qt surface, appends it to a TListaDesenho, and loads each picture file into the
 * list once. Reproduz replays every state call and only those drawing calls whose reach meets the
 * requested area. Diferencas pairs two lists' drawing calls by position to find where pixels may
 * differ. TEstado carries the pen, font and empty-brush state in force at each call; both replay
 * and comparison build it by walking the list from the start.
 */
#include "designer/widgets/ListaDesenho.h"

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <type_traits>

#include "platform/qt/SuperficieQt.h"

namespace quadrel {

namespace {
// Merges several lambdas into one overload set for std::visit.
template <class... F>
struct TVisitas : F... {
  using F::operator()...;
};

// Orders the corners, then widens each side. Left 10, Right 2 and margin 3 give x from -1 to 13;
// the corner points are inclusive.
QRect Normalizado(const TRetangulo& r, int margem) {
  return QRect(QPoint(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom)),
               QPoint(std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)))
      .adjusted(-margem, -margem, margem, margem);
}

// Text is clipped to its rectangle unless its ink lies inside it; the ink is judged by the
// bearings of its ends, so a tall accent or a wide middle glyph may still cross the rectangle
// by part of the font's height.
int MargemTexto(const TDescricaoFonte& fonte) {
  // Altura -12 gives 6 + 8 = 14 units; abs() takes the size from a negative height as well.
  return std::abs(fonte.Altura) / 2 + 8;
}
}  // namespace

// What a drawing call's pixels depend on besides the call itself.
struct TListaDesenho::TEstado {
  // Points into the list's calls, so it stays valid only while that list is unchanged.
  const TCaneta* Caneta = nullptr;  // null: the painter's first pen, width 0
  const TFonte* Fonte = nullptr;
  // Once set it stays set; no call in the list turns it off.
  bool PincelVazio = false;

  // Keeps a state call; false for a drawing call.
  bool Aplica(const TChamada& chamada) {
    if (std::holds_alternative<TPincelVazio>(chamada)) {
      PincelVazio = true;
    } else if (const auto* c = std::get_if<TCaneta>(&chamada)) {
      Caneta = c;
    } else if (const auto* f = std::get_if<TFonte>(&chamada)) {
      Fonte = f;
    } else {
      return false;
    }
    return true;
  }

  // The drawing units a drawing call may reach.
  QRect Alcance(const TChamada& chamada) const {
    // Wide pens reach half their width beyond the shape, round caps as far again.
    const int caneta = (Caneta ? std::max(Caneta->Largura, 0) : 0) + 1;
    return std::visit(TVisitas{
                          [&](const TTexto& t) {
                            // The reach is the clip rectangle widened by the text margin, not the
                            // text's position. Before any font call, a default font description is
                            // used.
                            return Normalizado(t.Recorte, MargemTexto(Fonte ? Fonte->Descricao
                                                                            : TDescricaoFonte()));
                          },
                          [&](const TLinha& l) {
                            return Normalizado({l.De.X, l.De.Y, l.Para.X, l.Para.Y}, caneta);
                          },
                          [&](const TRetanguloSimples& r) { return Normalizado(r.R, caneta); },
                          [&](const TRetanguloArredondado& r) { return Normalizado(r.R, caneta); },
                          [&](const TImagem& i) { return Normalizado(i.Destino, 1); },
                          [&](const TBitmapDesenhado& b) { return Normalizado(b.Destino, 1); },
                          [&](const auto&) { return QRect(); },
                      },
                      chamada);
  }

  bool operator==(const TEstado& o) const {
    // Pens from two lists are different objects, so they are compared by value; both null also
    // match.
    const bool mesmaCaneta = Caneta == o.Caneta || (Caneta && o.Caneta && *Caneta == *o.Caneta);
    const bool mesmaFonte =
        Fonte == o.Fonte || (Fonte && o.Fonte && Fonte->Descricao == o.Fonte->Descricao);
    return mesmaCaneta && mesmaFonte && PincelVazio == o.PincelVazio;
  }
};

struct TListaDesenho::TDesenho {
  // Points into FChamadas of the list that built it.
  const TChamada* Chamada;
  TEstado Estado;
};

void TListaDesenho::Reproduz(TSuperficieQt& superficie, const QRect& area) const {
  // Every picture is registered before any call runs, so a replayed DesenhaImagem reads no file.
  for (const auto& [arquivo, imagem] : FImagens) superficie.ConheceImagem(arquivo, imagem);
  TEstado estado;
  for (const TChamada& chamada : FChamadas) {
    // State calls always pass, so a drawing call keeps the right pen and font even when earlier
    // drawing calls were skipped.
    if (!estado.Aplica(chamada) && !area.intersects(estado.Alcance(chamada))) continue;
    std::visit(
        TVisitas{
            [&](const TPincelVazio&) { superficie.DefinePincelVazio(); },
            [&](const TCaneta& c) { superficie.DefineCaneta(c.Estilo, c.Largura, c.Cor); },
            [&](const TFonte& f) { superficie.DefineFonte(f.Descricao); },
            [&](const TTexto& t) { superficie.EscreveTexto(t.X, t.Y, t.Recorte, t.Texto); },
            [&](const TLinha& l) { superficie.Linha(l.De, l.Para); },
            [&](const TRetanguloSimples& r) { superficie.Retangulo(r.R); },
            [&](const TRetanguloArredondado& r) {
              superficie.RetanguloArredondado(r.R, r.LarguraCanto, r.AlturaCanto);
            },
            [&](const TImagem& i) { superficie.DesenhaImagem(i.Destino, i.Arquivo); },
            [&](const TBitmapDesenhado& b) { superficie.DesenhaBitmap(b.Destino, *b.Bitmap); },
        },
        chamada);
  }
}

std::vector<TListaDesenho::TDesenho> TListaDesenho::Desenhos() const {
  std::vector<TDesenho> desenhos;
  desenhos.reserve(FChamadas.size());
  TEstado estado;
  for (const TChamada& chamada : FChamadas)
    if (!estado.Aplica(chamada)) desenhos.push_back({&chamada, estado});
  return desenhos;
}

QRegion TListaDesenho::Diferencas(const TListaDesenho& nova) const {
  const std::vector<TDesenho> antes = Desenhos(), depois = nova.Desenhos();
  std::vector<QRect> alcances;
  auto mesma = [](const TDesenho& a, const TDesenho& b) {
    // Different kinds of call never match.
    if (!(a.Estado == b.Estado) || a.Chamada->index() != b.Chamada->index()) return false;
    return std::visit(TVisitas{
                          // A picture file is read anew at every drawing and may have changed.
                          [](const TImagem&, const TImagem&) { return false; },
                          [](const TBitmapDesenhado& x, const TBitmapDesenhado& y) {
                            return x.Destino == y.Destino &&
                                   x.Bitmap->Largura == y.Bitmap->Largura &&
                                   x.Bitmap->Altura == y.Bitmap->Altura &&
                                   x.Bitmap->Pixels == y.Bitmap->Pixels;
                          },
                          [](const auto& x, const auto& y) {
                            using T = std::decay_t<decltype(x)>;
                            // Pairs of different types, or types without ==, count as different.
                            if constexpr (std::is_same_v<T, std::decay_t<decltype(y)>> &&
                                          std::equality_comparable<T>)
                              return x == y;
                            else
                              return false;
                          },
                      },
                      *a.Chamada, *b.Chamada);
  };
  // Calls are paired by position, so one inserted call marks every later call as changed.
  for (std::size_t i = 0; i < std::max(antes.size(), depois.size()); ++i) {
    if (i < antes.size() && i < depois.size() && mesma(antes[i], depois[i])) continue;
    // Both the old and the new reach are taken: the old pixels must be covered and the new ones
    // drawn.
    if (i < antes.size()) alcances.push_back(antes[i].Estado.Alcance(*antes[i].Chamada));
    if (i < depois.size()) alcances.push_back(depois[i].Estado.Alcance(*depois[i].Chamada));
  }
  // Many scattered changes are taken as their bounding box: a region of hundreds of rectangles
  // costs more to build than the drawing it saves.
  constexpr std::size_t kMaisRetangulos = 32;
  QRegion regiao;
  // With 33 or more rectangles, a single bounding box replaces the region.
  if (alcances.size() > kMaisRetangulos) {
    QRect caixa;
    for (const QRect& r : alcances) caixa |= r;
    return QRegion(caixa);
  }
  for (const QRect& r : alcances) regiao += r;
  return regiao;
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
  // A repeated font still reaches the destination but is not listed again.
  if (FTemFonte && descricao == FUltimaFonte) return;
  FUltimaFonte = descricao;
  FTemFonte = true;
  FLista.FChamadas.emplace_back(TListaDesenho::TFonte{descricao});
}

TDescricaoFonte TSuperficieListada::FonteAtual() const {
  return FDestino.FonteAtual();
}

TTamanho TSuperficieListada::MedeTexto(std::string_view texto) {
  return FDestino.MedeTexto(texto);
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
  // The first use of a file loads it into the list and hands it to the destination; later uses
  // reuse that copy.
  if (!FLista.FImagens.contains(arquivo))
    FDestino.ConheceImagem(arquivo,
                           FLista.FImagens.emplace(arquivo, CarregaImagem(arquivo)).first->second);
  FDestino.DesenhaImagem(destino, arquivo);
  FLista.FChamadas.emplace_back(TListaDesenho::TImagem{destino, arquivo});
}

void TSuperficieListada::DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) {
  FDestino.DesenhaBitmap(destino, bitmap);
  // The list owns its own copy, since the caller's bitmap may change or go away before a replay or
  // comparison.
  FLista.FChamadas.emplace_back(
      TListaDesenho::TBitmapDesenhado{destino, std::make_unique<const TBitmap>(bitmap)});
}

}  // namespace quadrel
