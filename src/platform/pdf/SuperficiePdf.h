#pragma once
// The page's own PDF writer: the surface's calls become PDF content directly, and the faces the
// text uses go in as TrueType subsets. It draws with the metrics and geometry of the Qt surface
// (TSuperficieQt), faces read by FreeType, and no Qt: Qt's PDF engine lays every text out again,
// places it glyph by glyph and scans every character of a face to embed it.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/pdf/DocumentoPdf.h"
#include "platform/pdf/FonteFt.h"
#include "platform/pdf/PaginaPdf.h"
#include "platform/pdf/RegrasGdi.h"
#include "render/Superficie.h"

namespace quadrel {

class TSuperficiePdf : public ISuperficie {
 public:
  // The page: its size in points, in drawing units, and the points the drawing's width and
  // height are scaled onto. Fonts come from the given cache, or from the one the process shares;
  // pictures from the loader, without which they go to Qt.
  TSuperficiePdf(double larguraPt, double alturaPt, TTamanho unidades, double desenhoLarguraPt,
                 double desenhoAlturaPt, TCacheFontesFt* fontes = nullptr,
                 TCarregaImagemPdf carregaImagem = {});
  ~TSuperficiePdf() override;

  void DefinePincelVazio() override {}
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
  void DesenhaSimbolo(const TRetangulo& destino, const TSimbolo& simbolo) override;

  // The whole one-page file.
  std::string Documento();

 private:
  struct TFacePdf;
  struct TFontePdf;
  struct TEstado {
    std::uint32_t Traco = 0, Preenchimento = 0;  // 0xRRGGBB
    int Largura = 1, Ponta = 0, Juncao = 0;
    std::string Tracejado = "[]0";
  };

  TFonteFt& Fonte();
  TFontePdf& FontePdf();
  void AplicaCaneta();
  void AplicaPreenchimento(std::uint32_t cor);
  void PoeCor(std::uint32_t cor, const char* operador);
  void Retangulo(const TRetanguloReal& r, const char* operador);
  void Numero(double v);
  void Numeros(std::initializer_list<double> v);
  // The picture as an image object, with its transparency as a soft mask.
  int ObjetoImagem(const TImagemPdf& imagem, bool suave);
  void PoeImagem(const TRetangulo& destino, int objeto);

  TCacheFontesFt* FFontes;
  TCarregaImagemPdf FCarregaImagem;
  TDocumentoPdf FDocumento;
  double FLarguraPt, FAlturaPt;
  std::string FConteudo;
  TDescricaoFonte FDescricao;
  TFonteFt* FFonte = nullptr;
  TCanetaGdi FCaneta;
  TEstado FEstado;
  std::map<std::string, std::unique_ptr<TFacePdf>> FFaces;
  std::map<std::string, std::unique_ptr<TFontePdf>> FFontesPdf;
  std::unordered_map<const TFonteFt*, TFontePdf*> FPorFonte;
  std::vector<std::uint32_t> FGlifos;
  std::vector<std::int32_t> FAvancos;
  std::map<std::string, int> FImagensArquivo;  // picture file -> image object
  std::vector<int> FImagens;                   // every image object, in order
};

}  // namespace quadrel
