// The inspector's rows: what each object shows, the value texts, the bold of changed values and
// the edits through the class setters.
#include <gtest/gtest.h>

#include <QFont>
#include <QSignalSpy>
#include <QStringList>
#include <string>

#include "../util/RegionaisTeste.h"
#include "designer/ModeloInspetor.h"
#include "file/TextoComponente.h"
#include "model/Layout.h"
#include "model/Propriedades.h"
#include "platform/qt/Plataforma.h"
#include "util/FormatoNumero.h"

namespace quadrel {
namespace {

// Every row the model offers (expanded or not), by qualified name.
QModelIndex Linha(const TModeloInspetor& m, const QString& caminho, const QModelIndex& pai = {}) {
  // Walks one level of rows at a time. A row whose qualified name equals the path, ignoring case,
  // is the answer. For "Texto.Fonte.Name" it descends into "Texto", then "Texto.Fonte", then
  // matches "Texto.Fonte.Name". When no row at a level fits, it returns an invalid index.
  for (int i = 0; i < m.rowCount(pai); ++i) {
    const QModelIndex filho = m.index(i, 0, pai);
    const QString nome = m.NomeQualificado(filho);
    if (nome.compare(caminho, Qt::CaseInsensitive) == 0) return filho;
    // The trailing dot keeps "Texto" from claiming "TextoVariavel". The search commits to the
    // first row that prefixes the path, so a miss below that row never backtracks.
    if (caminho.startsWith(nome + '.', Qt::CaseInsensitive)) return Linha(m, caminho, filho);
  }
  return {};
}

// Collects the short names of one level's direct children, in the order the model gives them. It
// does not recurse.
QStringList Nomes(const TModeloInspetor& m, const QModelIndex& pai = {}) {
  QStringList nomes;
  for (int i = 0; i < m.rowCount(pai); ++i) nomes << m.Nome(m.index(i, 0, pai));
  return nomes;
}

// Members are initialised in declaration order. The regional settings therefore exist before any
// object or text is built, and layout exists before sessao and item take its address or their
// parent's.
class InspetorModelo : public ::testing::Test {
 protected:
  TRegionaisDoTeste regionais;
  TloLayout layout{nullptr};
  TloSessao* sessao = new TloSessao(&layout);
  TItemLayout* item = new TItemLayout(sessao);
  // Empty until a test calls Vincula, which also replaces whatever object was bound before.
  TModeloInspetor modelo;

  // A missing row only records a failure. The invalid index's sibling is invalid too, so callers
  // read an empty QVariant rather than crash.
  QModelIndex Valor(const char* caminho) {
    const QModelIndex nome = Linha(modelo, QString::fromLatin1(caminho));
    EXPECT_TRUE(nome.isValid()) << caminho;
    return nome.siblingAtColumn(TModeloInspetor::ColunaValor);
  }
  QString Texto(const char* caminho) { return Valor(caminho).data().toString(); }
  bool Negrito(const char* caminho) {
    // With no FontRole data, value<QFont>() gives a default QFont, which is not bold. An unstyled
    // row therefore reads as false.
    return Valor(caminho).data(Qt::FontRole).value<QFont>().bold();
  }
  // The value a layout file writes for the item's property (empty when it is left out).
  QString TextoDoArquivo(const char* caminho) {
    // Serialises the whole item each call, so it reflects the item's current values, not those at
    // binding time.
    const std::string bloco = ComponenteParaTexto(*item);
    // Properties sit at two spaces of indent under their dotted name. "Texto.Fonte.Style" is
    // looked up as "  Texto.Fonte.Style = ".
    const std::string chave = std::string("  ") + caminho + " = ";
    const std::size_t i = bloco.find(chave);
    // A property the writer leaves out gives an empty string.
    if (i == std::string::npos) return {};
    const std::size_t inicio = i + chave.size();
    // The value runs to the next CRLF. If none follows, find gives npos and substr clamps the
    // length, so the rest of the block is taken.
    return QString::fromStdString(bloco.substr(inicio, bloco.find("\r\n", inicio) - inicio));
  }
};

// Property rows come in alphabetical order, while set members keep their declared order:
// fsStrikeOut follows fsUnderline. Binding the section or the item replaces the layout's rows
// rather than adding to them.
TEST_F(InspetorModelo, TopLevelRowsPerTreeLevelHideNameAndTag) {
  modelo.Vincula(&layout);
  EXPECT_EQ(Nomes(modelo), QStringList({"CodigosControle", "MargemEsquerdaMM", "MargemSuperiorMM",
                                        "MostraNaTela", "Nome", "Orientacao", "PagAlturaMM",
                                        "PagLarguraMM", "Papel", "Tipo", "Variaveis"}));
  modelo.Vincula(sessao);
  EXPECT_EQ(Nomes(modelo), QStringList({"Nome"}));
  modelo.Vincula(item);
  EXPECT_EQ(Nomes(modelo), QStringList({"Imagem", "Linhas", "Posicao", "Texto"}));
  EXPECT_EQ(Nomes(modelo, Linha(modelo, "Linhas")),
            QStringList({"CorDaLinha", "Espessura", "Linha", "RoundRect"}));
  EXPECT_EQ(Nomes(modelo, Linha(modelo, "Posicao")),
            QStringList({"Bottom", "Left", "Right", "Top"}));
  EXPECT_EQ(Nomes(modelo, Linha(modelo, "Texto")),
            QStringList({"AlinhamentoHorizontal", "AlinhamentoVertical", "AnguloTexto",
                         "CaracterInicial", "Fonte", "FonteRAW", "Mascara", "SaltoLinhaMM",
                         "TextoVariavel", "WordWrap", "WordWrapCtrlEnter"}));
  // The font's own Name is two levels down and stays; sets have one row per member.
  EXPECT_EQ(Nomes(modelo, Linha(modelo, "Texto.Fonte")),
            QStringList({"Charset", "Color", "Height", "Name", "Pitch", "Size", "Style"}));
  EXPECT_EQ(Nomes(modelo, Linha(modelo, "Texto.Fonte.Style")),
            QStringList({"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}));
  EXPECT_EQ(Nomes(modelo, Linha(modelo, "Texto.FonteRAW")), QStringList({"Estilo", "Tamanho"}));
  EXPECT_EQ(Texto("Texto.Fonte.Name"), "MS Sans Serif");
  // Limpa unbinds, leaving no rows at all.
  modelo.Limpa();
  EXPECT_EQ(modelo.rowCount(), 0);
}

// Values are pushed away from their defaults so the file writer emits them. Each row's text is
// then compared with the exact text the writer produced.
TEST_F(InspetorModelo, OrdinalValuesShowTheFileWritersTexts) {
  item->Texto.Fonte.Style = EstiloDe(fsBold) | EstiloDe(fsUnderline);
  item->Texto.Fonte.Charset = 238;
  item->Texto.Fonte.Color = clBlack;
  item->Texto.AlinhamentoVertical = avInferior;
  item->Texto.AlinhamentoHorizontal = taCenter;
  item->Texto.WordWrap = true;
  item->Texto.FonteRAW.Tamanho = tf17cpi;
  item->Linhas.CorDaLinha = 0x000000FF;
  item->Linhas.Linha = psDashDot;
  // A negative integer checks that the sign is written the same way in both places.
  item->Texto.CaracterInicial = -3;
  modelo.Vincula(item);
  for (const char* caminho :
       {"Texto.Fonte.Style", "Texto.Fonte.Charset", "Texto.Fonte.Color", "Texto.Fonte.Height",
        "Texto.AlinhamentoVertical", "Texto.AlinhamentoHorizontal", "Texto.WordWrap",
        "Texto.WordWrapCtrlEnter", "Texto.FonteRAW.Tamanho", "Linhas.CorDaLinha", "Linhas.Linha",
        "Texto.CaracterInicial"}) {
    SCOPED_TRACE(caminho);
    // Without this check, a property written by neither would pass the equality below as empty
    // equals empty.
    EXPECT_FALSE(TextoDoArquivo(caminho).isEmpty());
    EXPECT_EQ(Texto(caminho), TextoDoArquivo(caminho));
  }
}

TEST_F(InspetorModelo, OtherValueTexts) {
  struct TCaso {
    const char* razao;
    const char* caminho;
    const char* texto;
  };
  // 0x00123456 has no colour name, so it falls back to the hexadecimal form.
  item->Linhas.CorDaLinha = 0x00123456;
  // This is a Windows-1252 byte, which the expected text gives as U+00E7.
  item->Texto.TextoVariavel = "Pre\xE7o";
  item->Posicao.Top = 12.5;
  // A long double literal exercises the extended-precision path separately from the double one.
  item->Texto.AnguloTexto = 90.25L;
  item->Texto.Fonte.Charset = 7;
  modelo.Vincula(item);
  const TCaso casos[] = {
      {"a colour without a name reads as $00BBGGRR", "Linhas.CorDaLinha", "$00123456"},
      {"a charset without a name is its number", "Texto.Fonte.Charset", "7"},
      {"doubles take the regional decimal separator", "Posicao.Top", "12,5"},
      {"the initial line spacing", "Texto.SaltoLinhaMM", "4,2333"},
      {"extended values too", "Texto.AnguloTexto", "90,25"},
      {"zero", "Posicao.Left", "0"},
      {"Windows-1252 texts become Unicode", "Texto.TextoVariavel", "Pre\u00E7o"},
      {"a category shows its class", "Texto.Fonte", "(TFont)"},
      {"a set member is a yes/no row", "Texto.Fonte.Style.fsBold", "False"},
      {"sets show their members", "Texto.FonteRAW.Estilo", "[]"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.razao);
    EXPECT_EQ(Texto(c.caminho), QString::fromUtf8(c.texto));
  }
  // The two entries come back joined with '\n' both for editing and for accessibility. The
  // description role carries the property name itself.
  layout.Variaveis.Add("cliente=1");
  layout.Variaveis.Add("data=2");
  modelo.Vincula(&layout);
  EXPECT_EQ(Valor("Variaveis").data(Qt::EditRole).toString(), "cliente=1\ndata=2");
  EXPECT_EQ(Valor("Variaveis").data(Qt::AccessibleTextRole).toString(), "cliente=1\ndata=2");
  EXPECT_EQ(Valor("CodigosControle").data(Qt::AccessibleDescriptionRole).toString(),
            "CodigosControle");
}

// Bold is decided by comparing each value with a newly built object, not only with a declared
// default. That is how Top and SaltoLinhaMM turn bold.
TEST_F(InspetorModelo, BoldExactlyWhereTheValueDiffersFromANewObject) {
  item->Texto.Fonte.Style = EstiloDe(fsItalic);
  item->Texto.AlinhamentoHorizontal = taCenter;
  item->Posicao.Top = 3;
  // 0 differs from a new item's 4.2333, so bold here shows that the reference is a new object, not
  // zero.
  item->Texto.SaltoLinhaMM = 0;
  item->Linhas.CorDaLinha = clBlack;
  modelo.Vincula(item);
  struct TCaso {
    const char* caminho;
    bool negrito;
  };
  const TCaso casos[] = {
      {"Texto.AlinhamentoHorizontal", true},  // declared default taLeftJustify
      {"Linhas.CorDaLinha", false},           // black is its declared default
      {"Linhas.Espessura", false},            // declared default 0
      {"Posicao.Top", true},                  // no default: a new item has 0
      {"Posicao.Left", false},
      {"Texto.SaltoLinhaMM", true},          // a new item starts at 4.2333
      {"Texto.AlinhamentoVertical", false},  // no default; a new item's avCentro
      {"Texto.Fonte.Name", false},           // a new item's "MS Sans Serif"
      {"Texto.Fonte.Height", false},
      {"Texto.Fonte.Color", false},  // clWindowText, as a new item has it
      {"Texto.Fonte.Style", true},
      {"Texto.Fonte.Style.fsItalic", true},
      {"Texto.Fonte.Style.fsBold", false},
      {"Texto.TextoVariavel", false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.caminho);
    EXPECT_EQ(Negrito(c.caminho), c.negrito);
  }
  modelo.Vincula(&layout);
  EXPECT_FALSE(Negrito("MostraNaTela"));
  EXPECT_FALSE(Negrito("Variaveis"));
  // The layout is changed directly, without rebinding. Bold following it shows that the comparison
  // is made when data() is read, not cached by Vincula.
  layout.MostraNaTela = false;
  layout.Variaveis.Add("x=1");
  EXPECT_TRUE(Negrito("MostraNaTela"));
  EXPECT_TRUE(Negrito("Variaveis"));
}

// Each typed text goes through the property's setter and is then read back in the model's own
// format. For example, "3.5" comes back as "3,5" and "$10" as "16".
TEST_F(InspetorModelo, EditsGoThroughTheSetters) {
  struct TCaso {
    const char* razao;
    const char* caminho;
    const char* digitado;
    const char* mostrado;
  };
  const TCaso casos[] = {
      {"a decimal comma", "Posicao.Top", "12,75", "12,75"},
      {"a point is taken too", "Posicao.Left", "3.5", "3,5"},
      {"extended", "Texto.AnguloTexto", "-45,5", "-45,5"},
      {"integer", "Texto.CaracterInicial", " 7 ", "7"},
      {"integer in hexadecimal", "Linhas.Espessura", "$10", "16"},
      {"enumeration by name in any case", "Texto.AlinhamentoVertical", "AVINFERIOR", "avInferior"},
      {"Boolean", "Texto.WordWrap", "true", "True"},
      {"colour by name", "Linhas.CorDaLinha", "clred", "clRed"},
      {"colour by hexadecimal value that has a name", "Texto.Fonte.Color", "$000000FF", "clRed"},
      {"colour without a name", "Linhas.CorDaLinha", "$00ABCDEF", "$00ABCDEF"},
      {"charset by name", "Texto.Fonte.Charset", "greek_charset", "GREEK_CHARSET"},
      {"charset by number with a name", "Texto.Fonte.Charset", "0", "ANSI_CHARSET"},
      {"set as a text", "Texto.FonteRAW.Estilo", "[fsItalic, fsBold]", "[fsBold, fsItalic]"},
      {"set member on", "Texto.Fonte.Style.fsUnderline", "True", "True"},
      {"font size through its setter", "Texto.Fonte.Size", "10", "10"},
      {"string in Windows-1252", "Texto.TextoVariavel", "\u00E7\u20AC", "\u00E7\u20AC"},
  };
  modelo.Vincula(item);
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.razao);
    // The spies are new on each pass, so every case must emit exactly one confirmation of its own.
    QSignalSpy confirmados(&modelo, &TModeloInspetor::ValorConfirmado);
    QSignalSpy recusados(&modelo, &TModeloInspetor::ValorRecusado);
    EXPECT_TRUE(modelo.setData(Valor(c.caminho), QString::fromUtf8(c.digitado)));
    EXPECT_EQ(Texto(c.caminho), QString::fromUtf8(c.mostrado));
    EXPECT_EQ(confirmados.count(), 1);
    EXPECT_EQ(recusados.count(), 0);
  }
  // The last edit to Top was "12,75", so the stored double is exactly 12.75.
  EXPECT_EQ(item->Posicao.Top, 12.75);
  // 10 points times 96/72 is 13.33, which rounds to 13. It is stored negative, as a character
  // height.
  EXPECT_EQ(item->Texto.Fonte.Height(), -13);  // Size 10 at 96 pixels per inch
  EXPECT_EQ(Texto("Texto.Fonte.Height"), "-13");
  // Only the fsUnderline member row touched Fonte.Style; the "[fsItalic, fsBold]" case edited
  // FonteRAW.Estilo.
  EXPECT_EQ(item->Texto.Fonte.Style, EstiloDe(fsUnderline));
  EXPECT_EQ(Texto("Texto.Fonte.Style"), "[fsUnderline]");
  // Both characters are stored as their single Windows-1252 bytes.
  EXPECT_EQ(item->Texto.TextoVariavel, "\xE7\x80");
}

TEST_F(InspetorModelo, RefusedValuesChangeNothing) {
  struct TCaso {
    const char* razao;
    const char* caminho;
    const char* digitado;
    const char* mensagem;
  };
  const TCaso casos[] = {
      {"letters in a double", "Posicao.Top", "12,5x",
       "'12,5x' is not a valid floating point value"},
      {"two separators", "Posicao.Top", "1,2,3", "'1,2,3' is not a valid floating point value"},
      {"empty double", "Posicao.Top", "", "'' is not a valid floating point value"},
      {"beyond a double", "Posicao.Top", "1e400", "'1e400' is not a valid floating point value"},
      {"decimals in an integer", "Linhas.Espessura", "2,5", "'2,5' is not a valid integer value"},
      {"beyond 32 bits", "Linhas.Espessura", "2147483648",
       "'2147483648' is not a valid integer value"},
      {"unknown member", "Texto.AlinhamentoVertical", "avMeio", "Invalid property value"},
      {"unknown colour", "Linhas.CorDaLinha", "clRosa", "Invalid property value"},
      {"charset beyond a byte", "Texto.Fonte.Charset", "256", "Invalid property value"},
      {"unknown set member", "Texto.FonteRAW.Estilo", "[fsNegrito]", "Invalid property value"},
      {"a set member is True or False", "Texto.Fonte.Style.fsBold", "Sim",
       "Invalid property value"},
  };
  // Top is made non-zero so that refusing a double visibly keeps 1.5 rather than a default.
  item->Posicao.Top = 1.5;
  modelo.Vincula(item);
  // The serialised item is a snapshot of every property, so any stray write from a refused edit
  // would show up at the end.
  const std::string antes = ComponenteParaTexto(*item);
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.razao);
    // Taken before the attempt, so the row can be checked to still show exactly this.
    const QString mostrado = Texto(c.caminho);
    QSignalSpy confirmados(&modelo, &TModeloInspetor::ValorConfirmado);
    QSignalSpy recusados(&modelo, &TModeloInspetor::ValorRecusado);
    EXPECT_FALSE(modelo.setData(Valor(c.caminho), QString::fromLatin1(c.digitado)));
    EXPECT_EQ(confirmados.count(), 0);
    // This is an ASSERT because at(0) below would read past an empty spy.
    ASSERT_EQ(recusados.count(), 1);
    // The signal's first argument is the message text shown to the user.
    EXPECT_EQ(recusados.at(0).at(0).toString(), QString::fromLatin1(c.mensagem));
    EXPECT_EQ(Texto(c.caminho), mostrado);
  }
  EXPECT_EQ(ComponenteParaTexto(*item), antes);
}

// Both texts equal what a new item shows. setData still reports success, but emits no confirmation
// and leaves the value as it was.
TEST_F(InspetorModelo, UnchangedTextIsNoCommit) {
  modelo.Vincula(item);
  QSignalSpy confirmados(&modelo, &TModeloInspetor::ValorConfirmado);
  EXPECT_TRUE(modelo.setData(Valor("Texto.SaltoLinhaMM"), "4,2333"));
  EXPECT_TRUE(modelo.setData(Valor("Texto.AlinhamentoVertical"), "avCentro"));
  EXPECT_EQ(confirmados.count(), 0);
  EXPECT_EQ(item->Texto.SaltoLinhaMM, 4.2333);
}

TEST_F(InspetorModelo, PaperWritesShowEveryRowTheSetterChanged) {
  modelo.Vincula(&layout);
  QSignalSpy mudancas(&modelo, &QAbstractItemModel::dataChanged);
  // A paper setter also rewrites the page sizes, so dataChanged must cover those rows, not only
  // Papel.
  ASSERT_TRUE(modelo.setData(Valor("Papel"), "A4"));
  EXPECT_FALSE(mudancas.isEmpty());
  // The row text is the model's general number format of the stored height, here 296.99966 shown
  // with a decimal comma.
  EXPECT_EQ(Texto("PagAlturaMM"), TextoQt(NumeroGeral(layout.PagAlturaMM())));
  EXPECT_EQ(Texto("PagAlturaMM"), "296,99966");
  EXPECT_EQ(Texto("PagLarguraMM"), "209,99958");
  // Not custom paper: the setter keeps the height, and the row shows the height that stays.
  QSignalSpy confirmados(&modelo, &TModeloInspetor::ValorConfirmado);
  // The typed text differs from the shown one, so this commits once, unlike
  // UnchangedTextIsNoCommit. The setter, however, keeps the paper's height.
  EXPECT_TRUE(modelo.setData(Valor("PagAlturaMM"), "100"));
  EXPECT_EQ(Texto("PagAlturaMM"), "296,99966");
  EXPECT_EQ(layout.PagAlturaMM(), 296.99966);
  EXPECT_EQ(confirmados.count(), 1);
  // Under Custom the height setter accepts the typed value.
  ASSERT_TRUE(modelo.setData(Valor("Papel"), "Custom"));
  ASSERT_TRUE(modelo.setData(Valor("PagAlturaMM"), "100"));
  EXPECT_EQ(Texto("PagAlturaMM"), "100");
}

TEST_F(InspetorModelo, StringListsAndFontsAsOneChange) {
  modelo.Vincula(&layout);
  // The edit text is split on '\n' into entries. ã is stored as its Windows-1252 byte.
  ASSERT_TRUE(modelo.setData(Valor("Variaveis"), "cliente=1\nobs=S\u00E3o Paulo"));
  ASSERT_EQ(layout.Variaveis.Count(), 2);
  EXPECT_EQ(layout.Variaveis.Linhas[1], "obs=S\xE3o Paulo");
  modelo.Vincula(item);
  QSignalSpy confirmados(&modelo, &TModeloInspetor::ValorConfirmado);
  // Name, size and style are written as one change, giving a single confirmation. The height
  // follows from size 12: 12 × 96/72 = 16, so -16.
  ASSERT_TRUE(modelo.GravaFonte(Linha(modelo, "Texto.Fonte"), "Arial", 12,
                                EstiloDe(fsBold) | EstiloDe(fsItalic)));
  EXPECT_EQ(confirmados.count(), 1);
  EXPECT_EQ(Texto("Texto.Fonte.Name"), "Arial");
  EXPECT_EQ(Texto("Texto.Fonte.Size"), "12");
  EXPECT_EQ(Texto("Texto.Fonte.Height"), "-16");
  EXPECT_EQ(Texto("Texto.Fonte.Style"), "[fsBold, fsItalic]");
  // Texto is not a font row, so nothing is written and false comes back.
  EXPECT_FALSE(modelo.GravaFonte(Linha(modelo, "Texto"), "Arial", 12, 0));
}

}  // namespace
}  // namespace quadrel
