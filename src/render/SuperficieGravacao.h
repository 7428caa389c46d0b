#pragma once
// A drawing surface that draws nothing: it keeps every drawing call in a display list and
// measures text with fixed glyph metrics, so renderer tests can assert exact positions.
//
// Metrics: every character is `LarguraCaractere` units wide, except that a current font whose
// description carries an average width (LarguraMedia > 0, as the character-grid screen font does)
// uses that width instead; single characters may be given their own width with
// DefineLarguraCaractere. Every text, the empty one included, is `AlturaCaractere` high; the
// empty text is 0 wide.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "render/Superficie.h"

namespace quadrel {

enum TTipoOperacao : std::uint8_t {
  toPincelVazio,
  toCaneta,
  toFonte,
  toTexto,
  toLinha,
  toRetangulo,
  toRetanguloArredondado,
  toImagem,
  toBitmap
};

struct TCanetaGravada {
  TPenStyle Estilo = psSolid;
  int Largura = 1;
  TColor Cor = clBlack;
  bool operator==(const TCanetaGravada&) const = default;
};

// One call, with the pen, brush and font current when it was made.
struct TOperacaoGravada {
  TTipoOperacao Tipo = toPincelVazio;
  TPonto De;             // toTexto: the text's point; toLinha: the start
  TPonto Para;           // toLinha: the end
  TRetangulo Retangulo;  // the clip of toTexto; the shape or destination otherwise
  TTamanho Canto;        // toRetanguloArredondado: corner ellipse
  std::string Texto;     // toTexto: the text; toImagem: the file name
  TTamanho Bitmap;       // toBitmap: the bitmap's size
  TCanetaGravada Caneta;
  bool PincelVazio = false;
  TDescricaoFonte Fonte;
};

class TSuperficieGravacao : public ISuperficie {
 public:
  explicit TSuperficieGravacao(int larguraCaractere = 10, int alturaCaractere = 20);

  void DefinePincelVazio() override;
  void DefineCaneta(TPenStyle estilo, int largura, TColor cor) override;
  void DefineFonte(const TFont& fonte) override;
  void DefineFonte(const TDescricaoFonte& descricao) override;
  TDescricaoFonte FonteAtual() const override { return FFonte; }
  TTamanho MedeTexto(std::string_view texto) override;
  void EscreveTexto(int x, int y, const TRetangulo& recorte, std::string_view texto) override;
  void Linha(TPonto de, TPonto para) override;
  void Retangulo(const TRetangulo& r) override;
  void RetanguloArredondado(const TRetangulo& r, int larguraCanto, int alturaCanto) override;
  void DesenhaImagem(const TRetangulo& destino, const std::string& arquivo) override;
  void DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) override;

  void DefineLarguraCaractere(unsigned char c, int largura);

  int LarguraCaractere;
  int AlturaCaractere;
  std::vector<TOperacaoGravada> Operacoes;
  int Medicoes = 0;  // MedeTexto calls, for tests that care how often text is measured
  // When set, DesenhaImagem records nothing and fails with this message, as a surface does
  // with a picture it cannot read.
  std::string FalhaImagem;

  // The texts drawn, in order.
  std::vector<std::string> Textos() const;

 private:
  TOperacaoGravada& Grava(TTipoOperacao tipo);
  int LarguraDe(unsigned char c) const;

  TCanetaGravada FCaneta;
  bool FPincelVazio = false;
  TDescricaoFonte FFonte;
  std::array<int, 256> FLarguras;  // -1: the font's or the instance's width
};

}  // namespace quadrel
