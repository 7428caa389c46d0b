#pragma once
// The report component: a paper set-up, printer control codes, a page picture sized in drawing
// units, the finished pages (files) and the RAW list of a character-grid page.
#include <memory>
#include <string>
#include <vector>

#include "model/Componente.h"
#include "model/Layout.h"
#include "render/Matricial.h"
#include "render/Superficie.h"

namespace quadrel {

// Pen, brush and font of a page surface, carried over when the page restarts at a new size.
struct TFerramentasDesenho {
  TPenStyle EstiloCaneta = psSolid;
  int LarguraCaneta = 1;
  TColor CorCaneta = clBlack;
  bool PincelVazio = false;
  TColor CorPincel = clWhite;
  TDescricaoFonte Fonte;
  bool operator==(const TFerramentasDesenho&) const = default;
};

// A drawing surface that can hand over and take back its tools.
class ISuperficiePagina : public ISuperficie {
 public:
  virtual TFerramentasDesenho Ferramentas() const = 0;
  virtual void DefineFerramentas(const TFerramentasDesenho& ferramentas) = 0;
};

// The vector page picture; the platform records it (QPicture), the engine only sizes it.
class IImagemPagina {
 public:
  virtual ~IImagemPagina() = default;
  // Discards what was drawn.
  virtual void Limpa() = 0;
  // Physical size in mm; 0 lets it follow the unit size and the screen's resolution.
  virtual void DefineTamanhoMM(double alturaMM, double larguraMM) = 0;
  virtual void DefineAlturaUnidades(int altura) = 0;
  virtual void DefineLarguraUnidades(int largura) = 0;
  virtual int AlturaUnidades() const = 0;
  virtual int LarguraUnidades() const = 0;
  // A surface recording on this picture, with the screen as reference device.
  virtual std::unique_ptr<ISuperficiePagina> AbreSuperficie() = 0;
};

// The engine's own picture: keeps its size and draws nowhere (the platform supplies a real one).
std::unique_ptr<IImagemPagina> CriaImagemPaginaVazia();

// One finished page; the component deletes its file when it lets it go.
struct XaPagina {
  std::string ArquivoPagina;
};

class TXaRelatorio : public TComponent {
 public:
  explicit TXaRelatorio(TComponent* owner,
                        std::unique_ptr<IImagemPagina> imagem = CriaImagemPaginaVazia());
  ~TXaRelatorio() override;
  const char* NomeClasse() const override { return "TXaRelatorio"; }

  // Paper set-up: a change of kind or orientation runs ConfiguraPagina; sizes are writable only
  // on Custom paper, and then also set the unit size (and the open page's size).
  TXaTipoPapel Papel() const { return FPapel; }
  TXaOrientacao Orientacao() const { return FOrientacao; }
  double PagAlturaMM() const { return FPagAlturaMM; }
  double PagLarguraMM() const { return FPagLarguraMM; }
  void SetPapel(TXaTipoPapel v);
  void SetOrientacao(TXaOrientacao v);
  void SetPagAlturaMM(double v);
  void SetPagLarguraMM(double v);

  TloTipoRelatorio Tipo = trGrafico;  // changing it recomputes nothing
  TloCodigosControleImpressora CodigosControle;
  bool MostraNaTela = true;
  bool IniciaPython = false;

  std::vector<XaPagina> Paginas;
  std::int32_t AlturaUnidades() const { return FAlturaUnidades; }
  std::int32_t LarguraUnidades() const { return FLarguraUnidades; }
  IImagemPagina& ImagemPagina() { return *FImagemPagina; }
  ISuperficiePagina* CanvasPagina() { return FCanvasPagina.get(); }
  std::int32_t PaginaAtual = -1;
  bool PaginaAberta() const { return FPaginaAberta; }
  TListaRAW ListaRAW;

  // Sizes and units from the paper (nothing on Custom); an open page restarts empty at the new
  // size with the same pen, brush and font.
  void ConfiguraPagina();
  // Deletes the page files (errors ignored) and forgets the pages.
  void LimpaPaginas();
  // Starts drawing a page on the picture.
  void AbrePagina();
  // Closes the page surface; the picture keeps what was drawn.
  void FechaPagina();

 private:
  std::unique_ptr<IImagemPagina> FImagemPagina;
  std::unique_ptr<ISuperficiePagina> FCanvasPagina;
  TXaTipoPapel FPapel = TXaTipoPapel::A4;
  TXaOrientacao FOrientacao = poRetrato;
  double FPagAlturaMM = 0;
  double FPagLarguraMM = 0;
  std::int32_t FAlturaUnidades = 0;
  std::int32_t FLarguraUnidades = 0;
  bool FPaginaAberta = false;
};

}  // namespace quadrel
