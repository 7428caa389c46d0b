#pragma once
// Small layouts built in code and written to a temporary folder, and a document wired to
// scripted dialogs with counters for its notifications.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "designer/Documento.h"
#include "file/ArquivoLayout.h"
#include "platform/qt/Plataforma.h"
#include "util/Regional.h"

namespace quadrel::teste {

inline TItemLayout* NovoItemEm(TloSessao* secao, double top, double left, const std::string& texto,
                               double altura = 5, double largura = 10) {
  auto* item = new TItemLayout(secao);
  item->Posicao.Top = top;
  item->Posicao.Left = left;
  item->Posicao.Bottom = top + altura;
  item->Posicao.Right = left + largura;
  item->Texto.TextoVariavel = texto;
  return item;
}

inline TloSessao* NovaSessaoEm(TloLayout& layout, const std::string& nome) {
  auto* secao = new TloSessao(&layout);
  secao->Nome = nome;
  return secao;
}

inline QByteArray LeArquivo(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

inline QString Exemplo(const char* nome) {
  return QStringLiteral(QUADREL_SOURCE_DIR "/examples/") + QString::fromLatin1(nome);
}

// The labels of a node's children, in display order.
inline QStringList Rotulos(const QStandardItem* no) {
  QStringList r;
  for (int i = 0; i < no->rowCount(); ++i) r << no->child(i)->text();
  return r;
}

class TDocumentoFixture : public ::testing::Test {
 public:
  TDialogosRoteiro Dialogos;
  TDocumento Doc{Dialogos};
  QTemporaryDir Pasta;
  TConfiguracoesRegionais RegionalAntes = ConfiguracoesRegionais();
  int Desenhos = 0;
  int Esvaziamentos = 0;
  std::vector<QModelIndex> Selecoes;

  void SetUp() override {
    ASSERT_TRUE(Pasta.isValid());
    ConfiguracoesRegionais() = ConfiguracoesPortuguesBrasil();
    QObject::connect(&Doc, &TDocumento::DesenhaPagina, [this] { ++Desenhos; });
    QObject::connect(&Doc, &TDocumento::ArvoreEsvaziada, [this] { ++Esvaziamentos; });
    QObject::connect(&Doc, &TDocumento::SelecaoMudou,
                     [this](const QModelIndex& i) { Selecoes.push_back(i); });
  }
  void TearDown() override { ConfiguracoesRegionais() = RegionalAntes; }

  QString Caminho(const QString& nome) const { return Pasta.filePath(nome); }

  QString Grava(const QString& nome, const TComponent& raiz) {
    const QString caminho = Caminho(nome);
    SalvaLayout(QFile::encodeName(caminho).toStdString(), raiz);
    return caminho;
  }

  QString GravaBytes(const QString& nome, const QByteArray& bytes) {
    const QString caminho = Caminho(nome);
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return caminho;
  }

  // Opens through the dialog, as the Open button does.
  void Abre(const QString& caminho) {
    Dialogos.Arquivos.push_back(caminho);
    Doc.Abre();
  }

  // A layout "Teste" with two sections: "A" holding three items out of order, "B" empty.
  QString GravaLayoutTeste(const QString& nome = QStringLiteral("teste.lo")) {
    TloLayout layout(nullptr);
    layout.Nome = "Teste";
    TloSessao* a = NovaSessaoEm(layout, "A");
    NovoItemEm(a, 20, 30, "'c'");
    NovoItemEm(a, 20, 10, "'b'");
    NovoItemEm(a, 19.9, 50, "'a'");
    NovaSessaoEm(layout, "B");
    return Grava(nome, layout);
  }

  TNoArvore* Secao(int i) const { return Doc.Raiz()->Filho(i); }
  TNoArvore* Item(int secao, int i) const { return Secao(secao)->Filho(i); }
  TItemLayout* ObjetoItem(int secao, int i) const {
    return static_cast<TItemLayout*>(Item(secao, i)->Objeto());
  }

  // The message of the error a command raises, as the error report shows it.
  template <typename F>
  QString ErroDe(F&& comando) {
    try {
      comando();
    } catch (const EErro& e) {
      return TextoQt(e.what());
    }
    return QStringLiteral("(no error)");
  }
};

}  // namespace quadrel::teste
