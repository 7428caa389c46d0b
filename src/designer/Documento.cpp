#include "designer/Documento.h"

#include <QFile>
#include <QFileInfo>

#include "designer/TextosDesigner.h"
#include "file/ArquivoLayout.h"
#include "platform/qt/Plataforma.h"
#include "util/Win1252.h"

namespace quadrel {

namespace {

// Paths go to the engine as the operating system's own bytes.
std::string CaminhoDoSistema(const QString& caminho) {
  return QFile::encodeName(caminho).toStdString();
}

// The designer reads a layout's root name, its components as sections and theirs as items;
// anything else would be misread, so such a file does not open.
bool TemFormaDeLayout(const TComponent& raiz) {
  if (dynamic_cast<const TloLayout*>(&raiz) == nullptr) return false;
  for (int s = 0; s < raiz.ComponentCount(); ++s)
    if (!SessaoDeItens(*raiz.Components(s))) return false;
  return true;
}

std::string MensagemFormaInvalida(const std::string& caminho) {
  return "O arquivo \"" + Utf8ParaWin1252(caminho) +
         "\" n\xE3o tem a forma de um layout (layout, sess\xF5"
         "es, itens).";
}

}  // namespace

TDocumento::TDocumento(IDialogos& dialogos, QObject* pai)
    : QObject(pai), FDialogos(dialogos), FSelecao(&FModelo) {
  connect(&FSelecao, &QItemSelectionModel::selectionChanged, this, &TDocumento::AoMudarSelecao);
}

TDocumento::~TDocumento() = default;

void TDocumento::DefineEstado(bool aberto, bool alterado, bool salvarHabilitado) {
  FAberto = aberto;
  FAlterado = alterado;
  FSalvarHabilitado = salvarHabilitado;
  emit EstadoMudou();
}

void TDocumento::MarcaAlterado() {
  DefineEstado(FAberto, true, true);
}

void TDocumento::PedeDesenho() {
  if (Raiz() != nullptr) emit DesenhaPagina();
}

bool TDocumento::PerguntaSalvar() {
  if (!FAberto || !FAlterado) return true;
  // On Yes, Save runs as if clicked; its error leaves the asking command, while a cancelled
  // dialog or a declined overwrite writes nothing and the command goes on.
  if (FDialogos.Pergunta(textos::SalvarArquivoAberto(), textos::Atencao())) Salva();
  return true;
}

void TDocumento::Novo() {
  if (!PerguntaSalvar()) return;
  EsvaziaArvore();
  PedeDesenho();
  FLayout = std::make_unique<TloLayout>(nullptr);
  FModelo.appendRow(new TNoArvore(FLayout.get(), textos::RotuloNovoLayout()));
  FNomeArquivo.clear();
  DefineEstado(true, false, false);
}

bool TDocumento::PreparaAbertura() {
  if (!PerguntaSalvar()) return false;
  EsvaziaArvore();
  PedeDesenho();
  FNomeArquivo.clear();
  DefineEstado(false, FAlterado, false);
  return true;
}

void TDocumento::Abre() {
  if (!PreparaAbertura()) return;
  std::optional<QString> caminho = FDialogos.ArquivoParaAbrir();
  if (!caminho) return;
  CarregaLayout(*caminho);
}

void TDocumento::AbreArquivo(const QString& caminho) {
  if (!PreparaAbertura()) return;
  CarregaLayout(caminho);
}

void TDocumento::CarregaLayout(const QString& caminho) {
  const std::string nome = CaminhoDoSistema(caminho);
  std::unique_ptr<TComponent> raiz = AbreLayoutCompleto(nome);
  if (!TemFormaDeLayout(*raiz)) throw ELeitura(MensagemFormaInvalida(nome));
  FLayout.reset(static_cast<TloLayout*>(raiz.release()));
  FNomeArquivo = caminho;
  PreencheArvore(*FLayout);
  DefineEstado(true, false, false);
  PedeDesenho();
}

void TDocumento::PreencheArvore(TloLayout& layout) {
  // Built apart and added whole: one insertion for the view however large the layout is.
  auto* raiz = new TNoArvore(&layout, TextoQt(layout.Nome));
  for (int s = 0; s < layout.ComponentCount(); ++s) {
    auto* secao = static_cast<TloSessao*>(layout.Components(s));
    InsereNoDaSessao(*raiz, s, *secao, TextoQt(secao->Nome));
  }
  FModelo.appendRow(raiz);
}

bool TDocumento::EscolheArquivoSalvar() {
  std::optional<QString> caminho = FDialogos.ArquivoParaSalvar();
  if (!caminho) return false;
  if (QFileInfo::exists(*caminho) &&
      !FDialogos.Pergunta(textos::ArquivoJaExiste(), textos::AtencaoSemTil()))
    return false;
  FNomeArquivo = *caminho;
  emit EstadoMudou();
  return true;
}

bool TDocumento::Grava() {
  TloLayout* layout = Layout();
  if (layout == nullptr) return false;
  SalvaLayout(CaminhoDoSistema(FNomeArquivo), *layout);
  DefineEstado(FAberto, false, false);
  return true;
}

bool TDocumento::Salva() {
  if (!FAberto) return false;
  if (FNomeArquivo.isEmpty() && !EscolheArquivoSalvar()) return false;
  return Grava();
}

void TDocumento::SalvaComo() {
  if (!FAberto) return;
  if (!EscolheArquivoSalvar()) return;
  Grava();
}

TContextoDesenho TDocumento::ContextoDesenho() const {
  TContextoDesenho contexto;
  if (!FNomeArquivo.isEmpty())
    contexto.PastaLayout = TContextoDesenho::PastaDoArquivo(CaminhoDoSistema(FNomeArquivo));
  return contexto;
}

bool TDocumento::PodeFechar() {
  return PerguntaSalvar();
}

}  // namespace quadrel
