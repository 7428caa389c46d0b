#pragma once
// The report component's page picture on this platform: a QPicture recorded through QPainter,
// sized in drawing units, with a surface that hands over and takes back its drawing tools.
#include <QPicture>
#include <memory>

#include "render/Relatorio.h"

namespace quadrel {

class TImagemPaginaQt : public IImagemPagina {
 public:
  // Discards what was drawn; no surface may be open on the picture.
  void Limpa() override;
  // A QPicture's physical size always follows its units and the screen's resolution.
  void DefineTamanhoMM(double, double) override {}
  void DefineAlturaUnidades(int altura) override;
  void DefineLarguraUnidades(int largura) override;
  int AlturaUnidades() const override { return FAltura; }
  int LarguraUnidades() const override { return FLargura; }
  // Records on the picture until the surface is released; the picture must outlive it.
  std::unique_ptr<ISuperficiePagina> AbreSuperficie() override;

  const QPicture& Imagem() const { return FImagem; }

 private:
  void AplicaTamanho();
  QPicture FImagem;
  int FAltura = 0, FLargura = 0;
};

std::unique_ptr<IImagemPagina> CriaImagemPaginaQt();

}  // namespace quadrel
