// The document's state and its file commands: New, Open, Save, Save As, the save prompt and the
// close query, with scripted dialogs.
#include <QFileInfo>
#include <functional>

#include "ArvoreFixture.h"

namespace quadrel::teste {
namespace {

// Each question is recorded as title and text joined by '|', and these strings must match the
// dialog texts character for character.
const QString kPerguntaSalvar = QStringLiteral(u"Atenção|Salvar o arquivo aberto?");
const QString kPerguntaSobrescrever =
    QStringLiteral(u"Atençao|O arquivo já existe, salvar mesmo assim?");

using TDocumentoTest = TDocumentoFixture;

// Before any New or Open there is no document: the commands return without a dialog or a question,
// and the tree has no node.
TEST_F(TDocumentoTest, WithNoDocumentSaveSaveAsAndCloseDoNothingAndAskNothing) {
  Doc.Salva();
  Doc.SalvaComo();
  EXPECT_TRUE(Doc.PodeFechar());
  EXPECT_EQ(Dialogos.DialogosSalvar, 0);
  EXPECT_TRUE(Dialogos.Perguntas.isEmpty());
  EXPECT_FALSE(Doc.Aberto());
  EXPECT_FALSE(Doc.SalvarHabilitado());
  EXPECT_EQ(Doc.ContaNos(), 0);
}

TEST_F(TDocumentoTest, NewHoldsOneUnselectedRootLabelledArquivoAndDrawsNothing) {
  Doc.Novo();
  ASSERT_EQ(Doc.ContaNos(), 1);
  // New gives a root labelled Arquivo over an empty layout, with nothing selected and no file
  // name.
  EXPECT_EQ(Doc.Raiz()->text(), "Arquivo");
  ASSERT_NE(Doc.Layout(), nullptr);
  EXPECT_EQ(Doc.Layout()->ComponentCount(), 0);
  EXPECT_TRUE(Doc.Aberto());
  EXPECT_FALSE(Doc.Alterado());
  EXPECT_FALSE(Doc.SalvarHabilitado());  // written only with Save As until something changes
  EXPECT_TRUE(Doc.NomeArquivo().isEmpty());
  EXPECT_FALSE(Doc.Selecionado().isValid());
  EXPECT_EQ(Desenhos, 0);
}

// --- The three states, and what brings the document into each ---

struct TCasoEstado {
  const char* Nome;
  std::function<void(TDocumentoFixture&)> Passos;
  // The expected flags after Passos; ComArvore means the tree holds at least one node.
  bool Aberto, Alterado, SalvarHabilitado, ComArvore;
};

class TEstadoTest : public TDocumentoFixture, public ::testing::WithParamInterface<TCasoEstado> {};

// Each case runs its commands on a fresh fixture, then checks the three flags and whether any tree
// node is left.
TEST_P(TEstadoTest, StateAfterCommands) {
  const TCasoEstado& caso = GetParam();
  caso.Passos(*this);
  EXPECT_EQ(Doc.Aberto(), caso.Aberto);
  EXPECT_EQ(Doc.Alterado(), caso.Alterado);
  EXPECT_EQ(Doc.SalvarHabilitado(), caso.SalvarHabilitado);
  EXPECT_EQ(Doc.ContaNos() > 0, caso.ComArvore);
}

void AbreTeste(TDocumentoFixture& f) {
  f.Abre(f.GravaLayoutTeste());
}
// Adding a section is the change used throughout to mark the document altered.
void Altera(TDocumentoFixture& f) {
  f.Doc.NovaSessao();
}

INSTANTIATE_TEST_SUITE_P(
    Document, TEstadoTest,
    ::testing::Values(TCasoEstado{"AtStart", [](TDocumentoFixture&) {}, false, false, false, false},
                      TCasoEstado{"AfterNew", [](TDocumentoFixture& f) { f.Doc.Novo(); }, true,
                                  false, false, true},
                      TCasoEstado{"AfterOpen", AbreTeste, true, false, false, true},
                      TCasoEstado{"ChangedAfterOpen",
                                  [](TDocumentoFixture& f) {
                                    AbreTeste(f);
                                    Altera(f);
                                  },
                                  true, true, true, true},
                      TCasoEstado{"SavedAfterChange",
                                  [](TDocumentoFixture& f) {
                                    AbreTeste(f);
                                    Altera(f);
                                    // Saving clears the mark and disables Save until the next
                                    // change.
                                    f.Doc.Salva();
                                  },
                                  true, false, false, true},
                      // The changed document is given up (No), then the dialog is cancelled: the
                      // old FAlterado stays, but with no document it has no effect.
                      TCasoEstado{"OpenCancelledAfterChange",
                                  [](TDocumentoFixture& f) {
                                    auto& a = f;
                                    AbreTeste(f);
                                    Altera(f);
                                    // The first scripted answer goes to the save prompt, and a
                                    // nullopt file stands for a cancelled file dialog.
                                    a.Dialogos.Respostas.push_back(false);
                                    a.Dialogos.Arquivos.push_back(std::nullopt);
                                    a.Doc.Abre();
                                  },
                                  false, true, false, false},
                      TCasoEstado{"OpenFailedAfterOpen",
                                  [](TDocumentoFixture& f) {
                                    auto& a = f;
                                    AbreTeste(f);
                                    // The failed open drops the document that was open before it,
                                    // so every flag ends false.
                                    EXPECT_ANY_THROW(a.Abre(a.Caminho("missing.lo")));
                                  },
                                  false, false, false, false}),
    [](const auto& info) { return std::string(info.param.Nome); });

// --- Open ---

TEST_F(TDocumentoTest, OpenShowsSectionsInFileOrderItemsByTopThenLeftAndSelectsNothing) {
  const QString caminho = GravaLayoutTeste();
  Abre(caminho);
  EXPECT_EQ(Doc.NomeArquivo(), caminho);
  EXPECT_EQ(Doc.Raiz()->text(), "Teste");
  EXPECT_EQ(Rotulos(Doc.Raiz()), QStringList({"A", "B"}));
  // Items are ordered by Top, then Left: 'a' at 19.9 comes first though it is last in the file,
  // and 'b' and 'c', both at 20, follow by Left 10 then 30. Each label shows Top with a decimal
  // comma, a quote, Left, then the text.
  EXPECT_EQ(Rotulos(Secao(0)), QStringList({"19,9\"50  'a'", "20\"10    'b'", "20\"30    'c'"}));
  EXPECT_FALSE(Secao(1)->hasChildren());
  EXPECT_FALSE(Doc.Selecionado().isValid());
  // Opening draws once.
  EXPECT_EQ(Desenhos, 1);
  // The model keeps the file's order; only the tree is sorted.
  EXPECT_EQ(
      static_cast<TItemLayout*>(Doc.Layout()->Components(0)->Components(0))->Texto.TextoVariavel,
      "'c'");
}

TEST_F(TDocumentoTest, CancelledOpenLeavesNoDocumentAndLaterSaveDoesNothing) {
  Doc.Novo();
  Dialogos.Arquivos.push_back(std::nullopt);
  // The cancelled dialog still closes the new document: the tree is emptied once and nothing is
  // left for Save or Save As.
  Doc.Abre();
  EXPECT_FALSE(Doc.Aberto());
  EXPECT_EQ(Doc.ContaNos(), 0);
  EXPECT_EQ(Esvaziamentos, 1);
  Doc.Salva();
  Doc.SalvaComo();
  EXPECT_EQ(Dialogos.DialogosSalvar, 0);
}

// How a bad file is made: raw bytes, or a well-formed file whose root or nesting is of the wrong
// kind.
enum class TArquivoRuim { arBytes, arSecaoNaRaiz, arItemNoLayout };

struct TCasoArquivoRuim {
  const char* Nome;
  TArquivoRuim Tipo;
  QByteArray Bytes;  // the file, for arBytes
  QString Mensagem;  // %1 is the path
};

class TArquivoRuimTest : public TDocumentoFixture,
                         public ::testing::WithParamInterface<TCasoArquivoRuim> {};

TEST_P(TArquivoRuimTest, FailedOpenLeavesNoDocumentAndAnEmptyTree) {
  const TCasoArquivoRuim& caso = GetParam();
  QString caminho;
  switch (caso.Tipo) {
    case TArquivoRuim::arBytes:
      caminho = GravaBytes("ruim.lo", caso.Bytes);
      break;
    case TArquivoRuim::arSecaoNaRaiz: {
      TloSessao secao(nullptr);
      // The section itself is written as the file's root, where the layout belongs.
      caminho = Grava("ruim.lo", secao);
      break;
    }
    case TArquivoRuim::arItemNoLayout: {
      TloLayout layout(nullptr);
      // The item is placed straight under the layout, with no section between.
      new TItemLayout(&layout);
      caminho = Grava("ruim.lo", layout);
      break;
    }
  }
  // A valid document is opened first, so the failed open must also drop it.
  Abre(GravaLayoutTeste("antes.lo"));
  // Only messages with %1 take the path.
  const QString esperado =
      caso.Mensagem.contains("%1") ? caso.Mensagem.arg(caminho) : caso.Mensagem;
  EXPECT_EQ(ErroDe([&] { Abre(caminho); }), esperado);
  EXPECT_FALSE(Doc.Aberto());
  EXPECT_FALSE(Doc.SalvarHabilitado());
  // A failed open also forgets the file name.
  EXPECT_TRUE(Doc.NomeArquivo().isEmpty());
  EXPECT_EQ(Doc.ContaNos(), 0);
  EXPECT_EQ(Doc.Layout(), nullptr);
}

const QString kFormaInvalida =
    QStringLiteral(u"O arquivo \"%1\" não tem a forma de um layout (layout, sessões, itens).");

// The first two cases are raw bytes that the reader refuses at different points; the last two are
// written with Grava and share the shape message.
INSTANTIATE_TEST_SUITE_P(
    Open, TArquivoRuimTest,
    ::testing::Values(
        TCasoArquivoRuim{"WrongFirstLine", TArquivoRuim::arBytes,
                         "tamborel-layout\r\nobject Item_LO1: TloLayout\r\nend\r\n",
                         QStringLiteral(u"Este não é um arquivo de layout válido.")},
        TCasoArquivoRuim{
            "EndsAfterFirstLine", TArquivoRuim::arBytes, "\x01\x02tamborel-layout\x02\x01\r\n",
            QStringLiteral(u"O arquivo \"%1\" termina antes do fim do bloco do layout.")},
        TCasoArquivoRuim{"SectionAsRoot", TArquivoRuim::arSecaoNaRaiz, {}, kFormaInvalida},
        TCasoArquivoRuim{"ItemUnderTheLayout", TArquivoRuim::arItemNoLayout, {}, kFormaInvalida}),
    [](const auto& info) { return std::string(info.param.Nome); });

// --- Save and Save As ---

class TSalvaExemploTest : public TDocumentoFixture,
                          public ::testing::WithParamInterface<const char*> {};

// Open then Save As must reproduce the example file byte for byte, with no overwrite question for
// the new path.
TEST_P(TSalvaExemploTest, SaveAsWritesTheExampleBackByteForByte) {
  Abre(Exemplo(GetParam()));
  const QString destino = Caminho("copia.lo");
  Dialogos.Arquivos.push_back(destino);
  Doc.SalvaComo();
  EXPECT_EQ(LeArquivo(destino), LeArquivo(Exemplo(GetParam())));
  EXPECT_EQ(Doc.NomeArquivo(), destino);
  EXPECT_TRUE(Dialogos.Perguntas.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Examples, TSalvaExemploTest,
                         ::testing::Values("recibo.lo", "formulario.lo", "nota-matricial.lo"),
                         [](const auto& info) {
                           // Test names come from the file name cut at the first '.' or '-':
                           // recibo.lo gives recibo and nota-matricial.lo gives nota.
                           std::string n = info.param;
                           return n.substr(0, n.find_first_of(".-"));
                         });

TEST_F(TDocumentoTest, SaveOfADocumentWithAFileOverwritesItWithoutAsking) {
  const QString caminho = GravaLayoutTeste();
  Abre(caminho);
  Doc.Layout()->Nome = "Outro";
  Doc.NovaSessao();
  // With a file name already set, Save writes straight to it: no save dialog and no question.
  Doc.Salva();
  EXPECT_EQ(Dialogos.DialogosSalvar, 0);
  EXPECT_TRUE(Dialogos.Perguntas.isEmpty());
  EXPECT_TRUE(LeArquivo(caminho).contains("Nome = 'Outro'"));
  EXPECT_FALSE(Doc.Alterado());
  EXPECT_FALSE(Doc.SalvarHabilitado());
}

TEST_F(TDocumentoTest, OverwriteQuestionOnlyWhenTheFileExistsAndNoChangesNothing) {
  const QString existente = GravaLayoutTeste("existente.lo");
  const QByteArray antes = LeArquivo(existente);
  Doc.Novo();
  Doc.NovaSessao();

  Dialogos.Arquivos.push_back(existente);
  // The scripted answer No declines the overwrite, so the file keeps its bytes and the document
  // stays unnamed and changed.
  Dialogos.Respostas.push_back(false);
  Doc.Salva();  // no file yet: Save asks for a name like Save As
  EXPECT_EQ(Dialogos.Perguntas, QStringList({kPerguntaSobrescrever}));
  EXPECT_TRUE(Doc.NomeArquivo().isEmpty());
  EXPECT_TRUE(Doc.Alterado());
  EXPECT_EQ(LeArquivo(existente), antes);

  const QString novo = Caminho("novo.lo");
  Dialogos.Arquivos.push_back(novo);
  Doc.SalvaComo();
  EXPECT_EQ(Dialogos.Perguntas.size(), 1);  // a new file: no question
  EXPECT_TRUE(QFileInfo::exists(novo));
  EXPECT_EQ(Doc.NomeArquivo(), novo);

  // Answered Yes, the overwrite goes ahead: the existing file now holds what was written to the
  // new one.
  Dialogos.Arquivos.push_back(existente);
  Dialogos.Respostas.push_back(true);
  Doc.SalvaComo();
  EXPECT_EQ(Dialogos.Perguntas.size(), 2);
  EXPECT_EQ(LeArquivo(existente), LeArquivo(novo));
  EXPECT_EQ(Doc.NomeArquivo(), existente);
}

TEST_F(TDocumentoTest, CancelledSaveDialogWritesNothingAndKeepsTheMark) {
  Doc.Novo();
  Doc.NovaSessao();
  Dialogos.Arquivos.push_back(std::nullopt);
  // A cancelled dialog (nullopt) leaves the document changed, unnamed and still savable.
  Doc.Salva();
  EXPECT_TRUE(Doc.Alterado());
  EXPECT_TRUE(Doc.SalvarHabilitado());
  EXPECT_TRUE(Doc.NomeArquivo().isEmpty());
}

TEST_F(TDocumentoTest, FailedWriteKeepsTheChosenPathAndTheMarkAndTheNextSaveAsksNothing) {
  Doc.Novo();
  Doc.NovaSessao();
  const QString semPasta = Caminho("missing/folder/novo.lo");
  Dialogos.Arquivos.push_back(semPasta);
  // The chosen path is kept even though the write throws, so the second Save reuses it without a
  // dialog.
  EXPECT_THROW(Doc.SalvaComo(), EErro);
  EXPECT_EQ(Doc.NomeArquivo(), semPasta);
  EXPECT_TRUE(Doc.Alterado());
  EXPECT_TRUE(Doc.SalvarHabilitado());
  EXPECT_THROW(Doc.Salva(), EErro);  // to the same path, no dialog
  // Only the first of the two saves opened the dialog.
  EXPECT_EQ(Dialogos.DialogosSalvar, 1);
}

// --- The save prompt ---

struct TCasoPrompt {
  const char* Nome;
  // Whether to open a file, whether to make a change, and whether New is expected to ask to save.
  bool Abrir, Alterar;
  bool Pergunta;
};

class TPromptTest : public TDocumentoFixture, public ::testing::WithParamInterface<TCasoPrompt> {};

TEST_P(TPromptTest, SavePromptOnlyWhenOpenAndChanged) {
  const TCasoPrompt& caso = GetParam();
  if (caso.Abrir) Abre(GravaLayoutTeste());
  if (caso.Alterar) Doc.NovaSessao();
  // An answer is queued only when a question is expected; answering No lets New go on without
  // saving.
  if (caso.Pergunta) Dialogos.Respostas.push_back(false);
  Doc.Novo();
  EXPECT_EQ(Dialogos.Perguntas, caso.Pergunta ? QStringList({kPerguntaSalvar}) : QStringList());
  // In every case New ends with just its root.
  EXPECT_EQ(Doc.ContaNos(), 1);
}

INSTANTIATE_TEST_SUITE_P(Prompt, TPromptTest,
                         ::testing::Values(TCasoPrompt{"NoDocument", false, false, false},
                                           TCasoPrompt{"Unchanged", true, false, false},
                                           TCasoPrompt{"Changed", true, true, true}),
                         [](const auto& info) { return std::string(info.param.Nome); });

TEST_F(TDocumentoTest, PromptYesSavesBeforeOpeningTheNextFile) {
  const QString primeiro = GravaLayoutTeste("primeiro.lo");
  Abre(primeiro);
  Doc.Layout()->Nome = "Mudado";
  Doc.NovaSessao();
  // Yes to the save prompt writes the first file before the second one replaces it.
  Dialogos.Respostas.push_back(true);
  Abre(GravaLayoutTeste("segundo.lo"));
  EXPECT_TRUE(LeArquivo(primeiro).contains("Nome = 'Mudado'"));
  EXPECT_EQ(Doc.Raiz()->text(), "Teste");
}

TEST_F(TDocumentoTest, FailingSaveInsidePromptAbandonsNewAndKeepsTheDocument) {
  Doc.Novo();
  Doc.NovaSessao();
  Dialogos.Respostas.push_back(true);
  Dialogos.Arquivos.push_back(Caminho("missing/x.lo"));
  // The prompt's Save throws on the missing folder, so New stops before emptying the tree.
  EXPECT_THROW(Doc.Novo(), EErro);
  EXPECT_EQ(Doc.ContaNos(), 2);  // the root and the new section are still there
  EXPECT_TRUE(Doc.Alterado());
  EXPECT_EQ(Esvaziamentos, 0);
}

// Answered Yes, the prompt runs Save; when Save writes nothing (its dialog cancelled, the
// overwrite declined) the asking command goes on all the same.
TEST_F(TDocumentoTest, PromptYesWithoutAWriteGoesOn) {
  const QString existente = GravaLayoutTeste("existente.lo");
  struct {
    const char* Nome;
    std::function<void()> Comando;
    // In OpenDialogCancelled the first nullopt cancels Save's dialog and the second cancels
    // Open's, which leaves no document; in NewOverwriteDeclined, Yes runs Save and No declines the
    // overwrite.
    std::deque<std::optional<QString>> Arquivos;
    std::deque<bool> Respostas;
    bool AbertoDepois;
  } casos[] = {
      {"NewDialogCancelled", [&] { Doc.Novo(); }, {std::nullopt}, {true}, true},
      {"OpenDialogCancelled", [&] { Doc.Abre(); }, {std::nullopt, std::nullopt}, {true}, false},
      {"NewOverwriteDeclined", [&] { Doc.Novo(); }, {existente}, {true, false}, true},
  };
  // Each case starts from a new, changed document; the queues are set in full and must be used up,
  // so every scripted dialog and answer was actually asked for.
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    Doc.Novo();
    Doc.NovaSessao();
    Dialogos.Arquivos = caso.Arquivos;
    Dialogos.Respostas = caso.Respostas;
    caso.Comando();
    EXPECT_EQ(Doc.Aberto(), caso.AbertoDepois);
    EXPECT_FALSE(Doc.SalvarHabilitado());
    EXPECT_EQ(Doc.ContaNos(), caso.AbertoDepois ? 1 : 0);  // the changed tree is gone
    EXPECT_TRUE(Dialogos.Arquivos.empty());
    EXPECT_TRUE(Dialogos.Respostas.empty());
  }
}

// Whether PodeFechar is expected to return true or to throw.
enum class TFimFechar { ffFecha, ffErro };

struct TCasoFechar {
  const char* Nome;
  std::deque<bool> Respostas;
  std::deque<std::optional<QString>> Arquivos;
  TFimFechar Fim;
  // Grava: whether fechado.lo is written, which also decides whether the mark is cleared.
  bool Grava;
};

class TFecharTest : public TDocumentoFixture, public ::testing::WithParamInterface<TCasoFechar> {};

TEST_P(TFecharTest, CloseQueryOfAChangedDocument) {
  const TCasoFechar& caso = GetParam();
  Doc.Novo();
  Doc.NovaSessao();
  Dialogos.Respostas = caso.Respostas;
  // Names are made full paths under the fixture's folder; a nullopt stays a cancelled dialog.
  for (const auto& a : caso.Arquivos) Dialogos.Arquivos.push_back(a ? Caminho(*a) : a);
  switch (caso.Fim) {
    case TFimFechar::ffFecha:
      EXPECT_TRUE(Doc.PodeFechar());
      break;
    case TFimFechar::ffErro:
      EXPECT_THROW(Doc.PodeFechar(), EErro);
      break;
  }
  EXPECT_EQ(QFileInfo::exists(Caminho("fechado.lo")), caso.Grava);
  // The document stays changed exactly when nothing was written.
  EXPECT_EQ(Doc.Alterado(), !caso.Grava);
  EXPECT_TRUE(Dialogos.Respostas.empty());
}

// YesThenWriteFails points under a folder the test never makes, so the save inside the close query
// throws and fechado.lo is never written.
INSTANTIATE_TEST_SUITE_P(
    Close, TFecharTest,
    ::testing::Values(
        TCasoFechar{"No", {false}, {}, TFimFechar::ffFecha, false},
        TCasoFechar{"YesAndSaved", {true}, {QString("fechado.lo")}, TFimFechar::ffFecha, true},
        TCasoFechar{
            "YesThenDialogCancelledCloses", {true}, {std::nullopt}, TFimFechar::ffFecha, false},
        TCasoFechar{
            "YesThenWriteFails", {true}, {QString("none/fechado.lo")}, TFimFechar::ffErro, false}),
    [](const auto& info) { return std::string(info.param.Nome); });

}  // namespace
}  // namespace quadrel::teste
