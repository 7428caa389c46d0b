/*
 * Records a report page as a QPicture whose bounding rectangle follows the unit width and height.
 * Each opened surface paints on the picture through its own QPainter, wrapped in the Qt surface.
 * The surface also keeps copies of the pen and brush it was given. Ferramentas can then hand those
 * settings back, and DefineFerramentas can replay them on a later surface.
 */
#include "platform/qt/ImagemPaginaQt.h"

#include <QPainter>

#include "platform/qt/Plataforma.h"
#include "platform/qt/SuperficieQt.h"

namespace quadrel {

namespace {

// Draws through the Qt surface and remembers the pen and brush it was given, so that a page
// restarted at another size goes on with the same tools.
class TSuperficiePaginaQt : public ISuperficiePagina {
 public:
  // FPainter is declared before FSuperficie, so the painter is already painting on the picture
  // when the surface is built around it. The constructor then applies the default tools through
  // DefineFerramentas, so the remembered fields and the Qt surface agree from the start.
  explicit TSuperficiePaginaQt(QPicture& imagem) : FPainter(&imagem), FSuperficie(&FPainter) {
    // A new canvas starts with a one-unit black pen and a white brush.
    DefineFerramentas(TFerramentasDesenho{.Fonte = FSuperficie.FonteAtual()});
  }

  void DefinePincelVazio() override {
    FPincelVazio = true;
    FSuperficie.DefinePincelVazio();
  }
  void DefineCaneta(TPenStyle estilo, int largura, TColor cor) override {
    FEstiloCaneta = estilo;
    FLarguraCaneta = largura;
    FCorCaneta = cor;
    FSuperficie.DefineCaneta(estilo, largura, cor);
  }
  void DefineFonte(const TFont& fonte) override { FSuperficie.DefineFonte(fonte); }
  void DefineFonte(const TDescricaoFonte& descricao) override {
    FSuperficie.DefineFonte(descricao);
  }
  TDescricaoFonte FonteAtual() const override { return FSuperficie.FonteAtual(); }
  TTamanho MedeTexto(std::string_view texto) override { return FSuperficie.MedeTexto(texto); }
  void EscreveTexto(int x, int y, const TRetangulo& recorte, std::string_view texto) override {
    FSuperficie.EscreveTexto(x, y, recorte, texto);
  }
  void Linha(TPonto de, TPonto para) override { FSuperficie.Linha(de, para); }
  void Retangulo(const TRetangulo& r) override { FSuperficie.Retangulo(r); }
  void RetanguloArredondado(const TRetangulo& r, int larguraCanto, int alturaCanto) override {
    FSuperficie.RetanguloArredondado(r, larguraCanto, alturaCanto);
  }
  void DesenhaImagem(const TRetangulo& destino, const std::string& arquivo) override {
    FSuperficie.DesenhaImagem(destino, arquivo);
  }
  void DesenhaBitmap(const TRetangulo& destino, const TBitmap& bitmap) override {
    FSuperficie.DesenhaBitmap(destino, bitmap);
  }

  // Pen and brush are read from this class's own fields, not from the painter; only the font is
  // asked of the Qt surface.
  TFerramentasDesenho Ferramentas() const override {
    return {FEstiloCaneta, FLarguraCaneta, FCorCaneta,
            FPincelVazio,  FCorPincel,     FSuperficie.FonteAtual()};
  }
  // The pen goes through DefineCaneta so both the fields and the Qt surface change. The brush
  // colour is set on the painter itself, converted by CorQt, unless the brush is empty.
  void DefineFerramentas(const TFerramentasDesenho& f) override {
    DefineCaneta(f.EstiloCaneta, f.LarguraCaneta, f.CorCaneta);
    FCorPincel = f.CorPincel;
    FPincelVazio = f.PincelVazio;
    if (f.PincelVazio)
      FSuperficie.DefinePincelVazio();
    else
      FPainter.setBrush(CorQt(f.CorPincel));
    FSuperficie.DefineFonte(f.Fonte);
  }

 private:
  QPainter FPainter;
  TSuperficieQt FSuperficie;
  TPenStyle FEstiloCaneta = psSolid;
  int FLarguraCaneta = 1;
  TColor FCorCaneta = clBlack;
  bool FPincelVazio = false;
  TColor FCorPincel = clWhite;
};

}  // namespace

void TImagemPaginaQt::AplicaTamanho() {
  // Called after every size change and after Limpa, since Limpa replaces the picture and the new
  // one has no rectangle of its own.
  FImagem.setBoundingRect(QRect(0, 0, FLargura, FAltura));
}

void TImagemPaginaQt::Limpa() {
  // Assigning a fresh QPicture drops everything recorded. Reapplying the size keeps the cleared
  // page at its units.
  FImagem = QPicture();
  AplicaTamanho();
}

void TImagemPaginaQt::DefineAlturaUnidades(int altura) {
  FAltura = altura;
  AplicaTamanho();
}

void TImagemPaginaQt::DefineLarguraUnidades(int largura) {
  FLargura = largura;
  AplicaTamanho();
}

// Each call starts a new painter on FImagem, so only one surface should be open at a time.
std::unique_ptr<ISuperficiePagina> TImagemPaginaQt::AbreSuperficie() {
  return std::make_unique<TSuperficiePaginaQt>(FImagem);
}

std::unique_ptr<IImagemPagina> CriaImagemPaginaQt() {
  return std::make_unique<TImagemPaginaQt>();
}

}  // namespace quadrel
