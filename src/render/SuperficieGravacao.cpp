/*
 * Keeps each drawing call as one entry of Operacoes through Grava, which stamps it with the pen,
 * brush and font set by earlier calls. Calls that set state must therefore come before the drawing
 * they should affect. Text is measured from a per-character width table, then the current font's
 * average width, then the constructor's width, in that order. Textos reads the list back; tests
 * can also read Operacoes directly.
 */
#include "render/SuperficieGravacao.h"

#include "util/Erro.h"

namespace quadrel {

TSuperficieGravacao::TSuperficieGravacao(int larguraCaractere, int alturaCaractere)
    : LarguraCaractere(larguraCaractere), AlturaCaractere(alturaCaractere) {
  // -1 in every slot means no character has its own width yet, so LarguraDe falls through to the
  // font or instance width.
  FLarguras.fill(-1);
  // Starts from the description of a default model font, so FonteAtual answers before any
  // DefineFonte.
  FFonte = DescricaoDaFonte(TFont());
}

TOperacaoGravada& TSuperficieGravacao::Grava(TTipoOperacao tipo) {
  TOperacaoGravada& op = Operacoes.emplace_back();
  op.Tipo = tipo;
  op.Caneta = FCaneta;
  op.PincelVazio = FPincelVazio;
  op.Fonte = FFonte;
  return op;
}

void TSuperficieGravacao::DefinePincelVazio() {
  // This surface never clears the flag, so every later entry records PincelVazio true.
  FPincelVazio = true;
  Grava(toPincelVazio);
}

void TSuperficieGravacao::DefineCaneta(TPenStyle estilo, int largura, TColor cor) {
  FCaneta = {estilo, largura, cor};
  Grava(toCaneta);
}

void TSuperficieGravacao::DefineFonte(const TFont& fonte) {
  FFonte = DescricaoDaFonte(fonte);
  Grava(toFonte);
}

void TSuperficieGravacao::DefineFonte(const TDescricaoFonte& descricao) {
  FFonte = descricao;
  Grava(toFonte);
}

void TSuperficieGravacao::DefineLarguraCaractere(unsigned char c, int largura) {
  FLarguras[c] = largura;
}

int TSuperficieGravacao::LarguraDe(unsigned char c) const {
  if (FLarguras[c] >= 0) return FLarguras[c];
  return FFonte.LarguraMedia > 0 ? FFonte.LarguraMedia : LarguraCaractere;
}

TTamanho TSuperficieGravacao::MedeTexto(std::string_view texto) {
  // Counted even for the empty text. With the constructor's defaults and no own widths, "ab"
  // measures {20, 20}.
  ++Medicoes;
  int largura = 0;
  for (char c : texto) largura += LarguraDe(static_cast<unsigned char>(c));
  return {largura, AlturaCaractere};
}

void TSuperficieGravacao::EscreveTexto(int x, int y, const TRetangulo& recorte,
                                       std::string_view texto) {
  TOperacaoGravada& op = Grava(toTexto);
  op.De = {x, y};
  op.Retangulo = recorte;
  op.Texto = std::string(texto);
}

void TSuperficieGravacao::Linha(TPonto de, TPonto para) {
  TOperacaoGravada& op = Grava(toLinha);
  op.De = de;
  op.Para = para;
}

void TSuperficieGravacao::Retangulo(const TRetangulo& r) {
  Grava(toRetangulo).Retangulo = r;
}

void TSuperficieGravacao::RetanguloArredondado(const TRetangulo& r, int larguraCanto,
                                               int alturaCanto) {
  TOperacaoGravada& op = Grava(toRetanguloArredondado);
  op.Retangulo = r;
  op.Canto = {larguraCanto, alturaCanto};
}

void TSuperficieGravacao::DesenhaImagem(const TRetangulo& destino, const std::string& arquivo) {
  // Checked before Grava, so a failing picture leaves no entry in the list.
  if (!FalhaImagem.empty()) throw EErro(FalhaImagem);
  TOperacaoGravada& op = Grava(toImagem);
  op.Retangulo = destino;
  op.Texto = arquivo;
}

void TSuperficieGravacao::DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) {
  TOperacaoGravada& op = Grava(toBitmap);
  op.Retangulo = destino;
  // Only the bitmap's size is kept, not its pixels.
  op.Bitmap = {bitmap.Largura, bitmap.Altura};
}

std::vector<std::string> TSuperficieGravacao::Textos() const {
  std::vector<std::string> r;
  for (const auto& op : Operacoes)
    if (op.Tipo == toTexto) r.push_back(op.Texto);
  return r;
}

}  // namespace quadrel
