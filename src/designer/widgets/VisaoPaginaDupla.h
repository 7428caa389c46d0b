/*
 * Each setter and drawing call goes to A and then to B with the same arguments, so the two
 * surfaces receive the same state changes in the same order; only FonteAtual and MedeTexto stop at
 * A, leaving B's answers unread.
 */
#pragma once
// A drawing surface that repeats every call on two surfaces; measurements come from the first.
#include "render/Superficie.h"

namespace quadrel {

class TSuperficieDupla : public ISuperficie {
 public:
  // Both surfaces must outlive this one.
  TSuperficieDupla(ISuperficie& primeira, ISuperficie& segunda) : A(primeira), B(segunda) {}

  void DefinePincelVazio() override {
    A.DefinePincelVazio();
    B.DefinePincelVazio();
  }
  void DefineCaneta(TPenStyle estilo, int largura, TColor cor) override {
    A.DefineCaneta(estilo, largura, cor);
    B.DefineCaneta(estilo, largura, cor);
  }
  void DefineFonte(const TFont& fonte) override {
    A.DefineFonte(fonte);
    B.DefineFonte(fonte);
  }
  void DefineFonte(const TDescricaoFonte& descricao) override {
    A.DefineFonte(descricao);
    B.DefineFonte(descricao);
  }
  // Text placed from these results follows A's metrics even where B would measure differently.
  TDescricaoFonte FonteAtual() const override { return A.FonteAtual(); }
  TTamanho MedeTexto(std::string_view texto) override { return A.MedeTexto(texto); }
  void EscreveTexto(int x, int y, const TRetangulo& recorte, std::string_view texto) override {
    A.EscreveTexto(x, y, recorte, texto);
    B.EscreveTexto(x, y, recorte, texto);
  }
  void Linha(TPonto de, TPonto para) override {
    A.Linha(de, para);
    B.Linha(de, para);
  }
  void Retangulo(const TRetangulo& r) override {
    A.Retangulo(r);
    B.Retangulo(r);
  }
  void RetanguloArredondado(const TRetangulo& r, int larguraCanto, int alturaCanto) override {
    A.RetanguloArredondado(r, larguraCanto, alturaCanto);
    B.RetanguloArredondado(r, larguraCanto, alturaCanto);
  }
  void DesenhaImagem(const TRetangulo& destino, const std::string& arquivo) override {
    A.DesenhaImagem(destino, arquivo);
    B.DesenhaImagem(destino, arquivo);
  }
  void DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) override {
    A.DesenhaBitmap(destino, bitmap);
    B.DesenhaBitmap(destino, bitmap);
  }

 private:
  // Reference members: the surfaces are not copied, and the class gets no copy assignment of its
  // own.
  ISuperficie& A;
  ISuperficie& B;
};

}  // namespace quadrel
