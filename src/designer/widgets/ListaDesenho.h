#pragma once
// The page's drawing kept as a list of surface calls beside its picture, so the view rasterises
// only the part of the page it shows, when it shows it, and the rest when it is scrolled to.
// Replaying the list draws exactly what drawing the page did; replaying the picture would lay
// out every text anew.
#include <QRect>
#include <QRegion>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/qt/ImagemQt.h"
#include "render/Superficie.h"

namespace quadrel {

class TSuperficieQt;

class TListaDesenho {
 public:
  // Replays the state calls and the drawing calls that may reach into `area` (drawing units).
  void Reproduz(TSuperficieQt& superficie, const QRect& area) const;
  // Where drawing `nova` in place of this list may change pixels, in drawing units: the reach
  // of every drawing call that is not the same call, at the same place in the sequence, under
  // the same pen and font. Elsewhere both draw the same calls in the same order.
  QRegion Diferencas(const TListaDesenho& nova) const;

 private:
  friend class TSuperficieListada;

  struct TPincelVazio {};
  struct TCaneta {
    TPenStyle Estilo;
    int Largura;
    TColor Cor;
    bool operator==(const TCaneta&) const = default;
  };
  struct TFonte {
    TDescricaoFonte Descricao;
  };
  struct TTexto {
    int X, Y;
    TRetangulo Recorte;
    std::string Texto;
    bool operator==(const TTexto&) const = default;
  };
  struct TLinha {
    TPonto De, Para;
    bool operator==(const TLinha&) const = default;
  };
  struct TRetanguloSimples {
    TRetangulo R;
    bool operator==(const TRetanguloSimples&) const = default;
  };
  struct TRetanguloArredondado {
    TRetangulo R;
    int LarguraCanto, AlturaCanto;
    bool operator==(const TRetanguloArredondado&) const = default;
  };
  struct TImagem {
    TRetangulo Destino;
    std::string Arquivo;
  };
  struct TBitmapDesenhado {
    TRetangulo Destino;
    std::unique_ptr<const TBitmap> Bitmap;
  };
  using TChamada = std::variant<TPincelVazio, TCaneta, TFonte, TTexto, TLinha, TRetanguloSimples,
                                TRetanguloArredondado, TImagem, TBitmapDesenhado>;
  struct TEstado;
  struct TDesenho;
  // The drawing calls, each with the state it is drawn under.
  std::vector<TDesenho> Desenhos() const;

  std::vector<TChamada> FChamadas;
  // Pictures are read once, while the page is drawn: a replay never reads a file.
  std::unordered_map<std::string, TImagemQt> FImagens;
};

// Passes every call on to another surface (which also answers the measurements) and keeps it in
// a list.
class TSuperficieListada : public ISuperficie {
 public:
  // Both must outlive this surface. The destination learns each picture from the list, so a
  // file is read once per drawing.
  TSuperficieListada(TSuperficieQt& destino, TListaDesenho& lista)
      : FDestino(destino), FLista(lista) {}

  void DefinePincelVazio() override;
  void DefineCaneta(TPenStyle estilo, int largura, TColor cor) override;
  void DefineFonte(const TFont& fonte) override;
  void DefineFonte(const TDescricaoFonte& descricao) override;
  TDescricaoFonte FonteAtual() const override;
  TTamanho MedeTexto(std::string_view texto) override;
  void EscreveTexto(int x, int y, const TRetangulo& recorte, std::string_view texto) override;
  void Linha(TPonto de, TPonto para) override;
  void Retangulo(const TRetangulo& r) override;
  void RetanguloArredondado(const TRetangulo& r, int larguraCanto, int alturaCanto) override;
  void DesenhaImagem(const TRetangulo& destino, const std::string& arquivo) override;
  void DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) override;

 private:
  TSuperficieQt& FDestino;
  TListaDesenho& FLista;
  // The last font in the list: a font set again is not kept.
  TDescricaoFonte FUltimaFonte;
  bool FTemFonte = false;
};

}  // namespace quadrel
