#pragma once
// The drawing surface on a QPainter: the same drawing goes into a QPicture, a QImage, an SVG or
// a PDF. Coordinates are the painter's logical units (one drawing unit each).
#include <QGlyphRun>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/qt/FonteQt.h"
#include "platform/qt/ImagemQt.h"
#include "render/Superficie.h"

namespace quadrel {

class TSuperficieQt : public ISuperficie {
 public:
  // The painter must be active and outlive the surface. Fonts come from the given cache, or
  // from the one the process shares.
  explicit TSuperficieQt(QPainter* painter, TCacheFontes* fontes = nullptr);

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
  // In SimboloQt.cpp: on a raster, modules of whole device pixels.
  void DesenhaSimbolo(const TRetangulo& destino, const TSimbolo& simbolo) override;

  // On a raster: plain text goes in as glyph runs placed from the font's own advances, without
  // Qt's text layout; the pixels are the same, at a fraction of the cost. Off by default.
  void DefineTextoPorGlifos(bool ligado);
  // A picture already read for this file name: drawing it reads no file.
  void ConheceImagem(const std::string& arquivo, const TImagemQt& imagem);

 private:
  enum TModoPintor : std::uint8_t { mpNenhum, mpTexto, mpFigura };
  void PreparaFigura();
  void PreparaTexto();
  void PoeFonteNoPintor();
  // One line of text with its baseline's start at `p`.
  void DesenhaTextoEm(QPoint p, std::string_view texto);
  // Text on an SVG page; a null `recorte` when the text lies inside its rectangle.
  void EscreveTextoSvg(int x, int y, const QRect& recorte, const QString& s);

  QPainter* FPainter;
  TCacheFontes* FFontes;
  TDescricaoFonte FDescricao;
  TFonteQt* FFonte = nullptr;
  QPen FCaneta;
  QPen FCanetaTexto;
  int FRecuoCaneta = 0;  // inside-frame pens keep figures within their rectangle
  QTransform FTransformacaoBase;
  QRect FRecorte;  // the painter's clip, in base coordinates, while it has one
  TModoPintor FModo = mpNenhum;
  bool FPincelVazio = false;
  bool FNomeiaInstalada;  // the output is read by other programs
  bool FSvg;              // the output keeps no font width
  bool FGirado = false;   // the painter still holds the last rotated text's transform
  bool FPorGlifos = false;
  QGlyphRun FGlifos;  // reused from text to text
  const TFonteQt* FFonteNoPintor = nullptr;
  std::unordered_map<std::string, TImagemQt> FImagens;
};

}  // namespace quadrel
