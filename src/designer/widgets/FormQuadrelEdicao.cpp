// The window's editing: undo and redo, the clipboard, nudges with the arrow keys, the preview
// with sample values and the export of the page.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeView>
#include <optional>

#include "designer/Copia.h"
#include "designer/RelatorioErros.h"
#include "designer/TextosDesigner.h"
#include "designer/ValoresAmostra.h"
#include "designer/widgets/FormQuadrel.h"
#include "platform/qt/PaginaLayoutQt.h"

namespace quadrel {

namespace {

// The nudge steps in millimetres: a tenth, as positions are kept, and a whole one with Shift.
constexpr double kPassoEmpurrao = 0.1;
constexpr double kPassoEmpurraoLargo = 1.0;

}  // namespace

void TFormQuadrel::AcaoNosWidgets(const QString& texto, const QList<QKeySequence>& teclas,
                                  void (TFormQuadrel::*comando)()) {
  for (QWidget* alvo :
       {static_cast<QWidget*>(FtvItens), static_cast<QWidget*>(FPanel4->ScrollBox1)}) {
    auto* acao = new QAction(texto, alvo);
    acao->setShortcuts(teclas);
    acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(acao, &QAction::triggered, this, comando);
    alvo->addAction(acao);
  }
}

void TFormQuadrel::CriaAcoesEdicao() {
  AcaoNosWidgets(QStringLiteral("Desfazer"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                 &TFormQuadrel::Desfaz);
  AcaoNosWidgets(
      QStringLiteral("Refazer"),
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
      &TFormQuadrel::Refaz);
  AcaoNosWidgets(QStringLiteral("Copiar"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
                 &TFormQuadrel::Copia);
  AcaoNosWidgets(QStringLiteral("Recortar"), {QKeySequence(Qt::CTRL | Qt::Key_X)},
                 &TFormQuadrel::Recorta);
  AcaoNosWidgets(QStringLiteral("Colar"), {QKeySequence(Qt::CTRL | Qt::Key_V)},
                 &TFormQuadrel::Cola);

  auto* exportar = new QAction(QStringLiteral("Exportar..."), this);
  exportar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  connect(exportar, &QAction::triggered, this, &TFormQuadrel::Exporta);
  addAction(exportar);
  // The window has no menu bar: a right click on the page offers the page's commands.
  FPanel4->ScrollBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* separador = new QAction(this);
  separador->setSeparator(true);
  FPanel4->ScrollBox1->addAction(separador);
  FPanel4->ScrollBox1->addAction(exportar);

  FPanel4->ScrollBox1->installEventFilter(this);
  connect(&FDocumento, &TDocumento::ValoresMudaram, FInspec1, &TInspetor::AtualizaValores);
  // The step is recorded the moment the inspector writes; its notice to the window comes later.
  connect(&FInspec1->Modelo(), &TModeloInspetor::ValorConfirmado, this,
          [this] { ExecutaRelatando(FDialogos, [this] { FDocumento.RegistraAlteracao(); }); });
  connect(FPanel4->btnPrevia, &QToolButton::toggled, this, &TFormQuadrel::DesenhaPagina);
}

void TFormQuadrel::Desfaz() {
  Executa(&TDocumento::Desfaz);
}

void TFormQuadrel::Refaz() {
  Executa(&TDocumento::Refaz);
}

void TFormQuadrel::Copia() {
  ExecutaRelatando(FDialogos, [this] {
    if (std::unique_ptr<QMimeData> dados = FDocumento.Copia())
      QGuiApplication::clipboard()->setMimeData(dados.release());
  });
}

void TFormQuadrel::Recorta() {
  ExecutaRelatando(FDialogos, [this] {
    if (std::unique_ptr<QMimeData> dados = FDocumento.Recorta())
      QGuiApplication::clipboard()->setMimeData(dados.release());
  });
}

void TFormQuadrel::Cola() {
  ExecutaRelatando(FDialogos, [this] {
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    if (dados == nullptr) return;
    FDocumento.Cola(TextoParaColar(*dados));
  });
}

void TFormQuadrel::DesenhaPagina() {
  // The redraw is the last step of every command that asks for it, so reporting its error here
  // abandons nothing else; the page keeps its previous picture.
  ExecutaRelatando(FDialogos, [this] {
    TloLayout* layout = FDocumento.Layout();
    std::optional<TValoresAmostra> amostra;
    if (layout != nullptr && FPanel4->Previa()) amostra.emplace(*layout);
    FPanel4->DesenhaPagina(layout, FDocumento.ContextoDesenho(), FPanel4->Previa());
  });
}

void TFormQuadrel::Exporta() {
  ExecutaRelatando(FDialogos, [this] {
    TloLayout* layout = FDocumento.Layout();
    if (layout == nullptr) {
      FDialogos.Aviso(textos::NaoHaArquivoAberto());
      return;
    }
    std::optional<QString> caminho = FDialogos.ArquivoParaExportar();
    if (!caminho) return;
    std::string nome = QFile::encodeName(*caminho).toStdString();
    TFormatoSaida formato = soPdf;
    // A name with no known extension becomes a PDF, the format a page is usually sent in.
    if (!FormatoPelaExtensao(nome, formato)) nome += ".pdf";
    std::optional<TValoresAmostra> amostra;
    if (FPanel4->Previa()) amostra.emplace(*layout);
    GravaPaginaLayout(nome, formato, *layout, "", FPanel4->Previa(), FDocumento.ContextoDesenho());
  });
}

bool TFormQuadrel::TeclaNaPagina(const QKeyEvent& tecla) {
  double dx = 0, dy = 0;
  switch (tecla.key()) {
    case Qt::Key_Left:
      dx = -1;
      break;
    case Qt::Key_Right:
      dx = 1;
      break;
    case Qt::Key_Up:
      dy = -1;
      break;
    case Qt::Key_Down:
      dy = 1;
      break;
    default:
      return false;
  }
  // Without an item the arrows scroll the page, as before.
  if (ItemSelecionado() == nullptr) return false;
  const double passo =
      tecla.modifiers().testFlag(Qt::ShiftModifier) ? kPassoEmpurraoLargo : kPassoEmpurrao;
  const bool redimensiona = tecla.modifiers().testFlag(Qt::ControlModifier);
  ExecutaRelatando(FDialogos,
                   [&] { FDocumento.EmpurraItem(dx * passo, dy * passo, redimensiona); });
  return true;
}

bool TFormQuadrel::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == FPanel4->ScrollBox1 && evento->type() == QEvent::KeyPress &&
      TeclaNaPagina(*static_cast<QKeyEvent*>(evento)))
    return true;
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace quadrel
