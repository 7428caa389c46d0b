/*
 * Implements the report component's paper and page handling. Paper kind and orientation feed
 * ConfiguraPagina, which turns millimetres into drawing units through Unidades and, while a page
 * is open, restarts the picture and its surface. AbrePagina sizes the picture and opens a surface
 * on it, and FechaPagina drops that surface. When the platform supplies no picture, a do-nothing
 * picture and surface keep sizes and tools so the component still works. The component's
 * properties are registered once, on first construction.
 */
#include "render/Relatorio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <typeinfo>

#include "model/Papel.h"
#include "model/PropriedadesCampos.h"
#include "util/Arredonda.h"
#include "util/Win1252.h"

namespace quadrel {

namespace {

// Works in long double and clamps to the int32 range before rounding, so the cast cannot overflow:
// 1e12 mm gives 2147483647, and NaN gives 0.
std::int32_t Unidades(double mm, TloTipoRelatorio tipo) {
  const long double v = static_cast<long double>(mm) * UnidadesPorMM(tipo);
  if (std::isnan(v)) return 0;
  return static_cast<std::int32_t>(ArredondaPar(std::clamp(v, -2147483648.0L, 2147483647.0L)));
}

// Keeps the tools it is given and draws nowhere.
class TSuperficieVazia : public ISuperficiePagina {
 public:
  void DefinePincelVazio() override { F.PincelVazio = true; }
  void DefineCaneta(TPenStyle estilo, int largura, TColor cor) override {
    F.EstiloCaneta = estilo;
    F.LarguraCaneta = largura;
    F.CorCaneta = cor;
  }
  // Rebuilds the description from scratch, so fields a TFont does not carry are reset; bold
  // becomes weight 700 and anything else 400.
  void DefineFonte(const TFont& fonte) override {
    F.Fonte = {};
    F.Fonte.Altura = fonte.Height();
    F.Fonte.Peso = TemEstilo(fonte.Style, fsBold) ? 700 : 400;
    F.Fonte.Italico = TemEstilo(fonte.Style, fsItalic);
    F.Fonte.Sublinhado = TemEstilo(fonte.Style, fsUnderline);
    F.Fonte.Riscado = TemEstilo(fonte.Style, fsStrikeOut);
    F.Fonte.Charset = fonte.Charset;
    F.Fonte.Pitch = fonte.Pitch;
    F.Fonte.Face = fonte.Name();
    F.Fonte.Cor = fonte.Color;
  }
  void DefineFonte(const TDescricaoFonte& descricao) override { F.Fonte = descricao; }
  TDescricaoFonte FonteAtual() const override { return F.Fonte; }
  // Text measures as zero in both directions, so anything laid out with this surface has no width.
  TTamanho MedeTexto(std::string_view) override { return {}; }
  void EscreveTexto(int, int, const TRetangulo&, std::string_view) override {}
  void Linha(TPonto, TPonto) override {}
  void Retangulo(const TRetangulo&) override {}
  void RetanguloArredondado(const TRetangulo&, int, int) override {}
  void DesenhaImagem(const TRetangulo&, const std::string&) override {}
  void DesenhaBitmap(const TRetangulo&, const TBitmap&) override {}
  TFerramentasDesenho Ferramentas() const override { return F; }
  void DefineFerramentas(const TFerramentasDesenho& ferramentas) override { F = ferramentas; }

 private:
  TFerramentasDesenho F;
};

class TImagemPaginaVazia : public IImagemPagina {
 public:
  void Limpa() override {}
  void DefineTamanhoMM(double, double) override {}
  void DefineAlturaUnidades(int altura) override { FAltura = altura; }
  void DefineLarguraUnidades(int largura) override { FLargura = largura; }
  int AlturaUnidades() const override { return FAltura; }
  int LarguraUnidades() const override { return FLargura; }
  std::unique_ptr<ISuperficiePagina> AbreSuperficie() override {
    return std::make_unique<TSuperficieVazia>();
  }

 private:
  int FAltura = 0, FLargura = 0;
};

// The component's own properties come first, then the report's. Papel and Orientacao are written
// through their setters, so loading them reruns ConfiguraPagina.
std::vector<TPropriedade> PropriedadesRelatorio() {
  using namespace campos;
  using enum TTipoPropriedade;
  using R = TXaRelatorio;
  std::vector<TPropriedade> lista = PropriedadesComponente();
  lista.insert(
      lista.end(),
      {
          Acessor<&R::Papel, &R::SetPapel, tpEnumeracao, InfoTXaTipoPapel>("Papel"),
          Acessor<&R::Orientacao, &R::SetOrientacao, tpEnumeracao, InfoTXaOrientacao>("Orientacao"),
          Acessor<&R::PagAlturaMM, &R::SetPagAlturaMM, tpDouble>("PagAlturaMM"),
          Acessor<&R::PagLarguraMM, &R::SetPagLarguraMM, tpDouble>("PagLarguraMM"),
          Campo<&R::Tipo, tpEnumeracao, InfoTloTipoRelatorio>("Tipo"),
          SubObjeto<&R::CodigosControle>("CodigosControle"),
          CampoComPadrao<&R::MostraNaTela, tpBooleano, InfoBoolean>("MostraNaTela", 1),
          CampoComPadrao<&R::IniciaPython, tpBooleano, InfoBoolean>("IniciaPython", 0),
      });
  return lista;
}

void RegistraRelatorio() {
  // A function-local static initialiser runs once, even across threads, so repeated construction
  // never registers twice.
  static const bool registrado = [] {
    RegistraPropriedades(typeid(TXaRelatorio), PropriedadesRelatorio());
    return true;
  }();
  (void)registrado;
}

}  // namespace

std::unique_ptr<IImagemPagina> CriaImagemPaginaVazia() {
  return std::make_unique<TImagemPaginaVazia>();
}

TXaRelatorio::TXaRelatorio(TComponent* owner, std::unique_ptr<IImagemPagina> imagem)
    : TComponent(owner), FImagemPagina(imagem ? std::move(imagem) : CriaImagemPaginaVazia()) {
  RegistraRelatorio();
  // The page is not open yet, so this only computes the default paper's millimetres and units.
  ConfiguraPagina();
}

TXaRelatorio::~TXaRelatorio() {
  LimpaPaginas();
  LiberaListaRAW(ListaRAW);
  // The surface records on the picture, so it goes first.
  FCanvasPagina.reset();
  FImagemPagina.reset();
}

void TXaRelatorio::SetPapel(TXaTipoPapel v) {
  if (v == FPapel) return;
  FPapel = v;
  ConfiguraPagina();
}

void TXaRelatorio::SetOrientacao(TXaOrientacao v) {
  if (v == FOrientacao) return;
  FOrientacao = v;
  ConfiguraPagina();
}

// Ignored unless the paper is Custom; the units use Tipo as it is at this call, and a later change
// of Tipo leaves them stale.
void TXaRelatorio::SetPagAlturaMM(double v) {
  if (FPapel != TXaTipoPapel::Custom) return;
  FPagAlturaMM = v;
  FAlturaUnidades = Unidades(v, Tipo);
  if (FPaginaAberta) FImagemPagina->DefineAlturaUnidades(FAlturaUnidades);
}

void TXaRelatorio::SetPagLarguraMM(double v) {
  if (FPapel != TXaTipoPapel::Custom) return;
  FPagLarguraMM = v;
  FLarguraUnidades = Unidades(v, Tipo);
  if (FPaginaAberta) FImagemPagina->DefineLarguraUnidades(FLarguraUnidades);
}

// Custom paper keeps the sizes its setters wrote.
void TXaRelatorio::ConfiguraPagina() {
  if (FPapel == TXaTipoPapel::Custom) return;
  TamanhoPapelMM(FPapel, FOrientacao, FPagAlturaMM, FPagLarguraMM);
  FAlturaUnidades = Unidades(FPagAlturaMM, Tipo);
  FLarguraUnidades = Unidades(FPagLarguraMM, Tipo);
  if (!FPaginaAberta) return;
  // The page restarts empty at the new size, drawn with the same tools.
  const TFerramentasDesenho ferramentas = FCanvasPagina->Ferramentas();
  FCanvasPagina.reset();
  FImagemPagina->Limpa();
  // A zero physical size lets the picture follow the new unit size.
  FImagemPagina->DefineTamanhoMM(0, 0);
  FImagemPagina->DefineAlturaUnidades(FAlturaUnidades);
  FImagemPagina->DefineLarguraUnidades(FLarguraUnidades);
  FCanvasPagina = FImagemPagina->AbreSuperficie();
  FCanvasPagina->DefineFerramentas(ferramentas);
}

void TXaRelatorio::LimpaPaginas() {
  for (const XaPagina& pagina : Paginas) {
    std::error_code erro;
    const std::filesystem::path arquivo(Win1252ParaUtf8(pagina.ArquivoPagina));
    // symlink_status does not follow a link, so a link is removed rather than its target; the
    // error_code overloads keep failures from throwing.
    const auto estado = std::filesystem::symlink_status(arquivo, erro);
    // A page is a file: a folder of that name is left alone.
    if (!erro && std::filesystem::exists(estado) && !std::filesystem::is_directory(estado))
      std::filesystem::remove(arquivo, erro);
  }
  Paginas.clear();
  // -1 marks that there is no current page.
  PaginaAtual = -1;
}

void TXaRelatorio::AbrePagina() {
  // A second call while the page is open keeps the existing surface and what it drew.
  if (FPaginaAberta) return;
  FImagemPagina->DefineTamanhoMM(0, 0);
  FImagemPagina->DefineAlturaUnidades(FAlturaUnidades);
  FImagemPagina->DefineLarguraUnidades(FLarguraUnidades);
  FCanvasPagina = FImagemPagina->AbreSuperficie();
  FPaginaAberta = true;
}

void TXaRelatorio::FechaPagina() {
  // Safe to call when no page is open: resetting an empty pointer does nothing.
  FCanvasPagina.reset();
  FPaginaAberta = false;
}

}  // namespace quadrel
