/*
 * Tests the two directions of the component text format. ComponenteParaTexto writes an "object ...
 * end" block with CR LF line ends. TextoParaComponente parses such a block and assigns its
 * properties to an existing component. The tests pin down which properties are written and in what
 * order, how strings are quoted, escaped and split every 64 characters, and that names and values
 * are read in any letter case, including under a Turkish locale. They also check how escapes turn
 * into code-page bytes, the exact error messages, how much of a faulty block is applied, and that
 * paper properties replay their setters in file order. Most tests also read the written text back
 * and compare.
 */
#include "file/TextoComponente.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>

#include "LinhasLayout.h"
#include "file/ArquivoLayout.h"
#include "model/Layout.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

using teste::Linhas;

// A new section with only a name writes exactly the header, the Nome line and "end". That lets the
// string cases below compare whole blocks.
std::string BlocoDoNome(const std::string& nome) {
  TloSessao s(nullptr);
  s.Nome = nome;
  return ComponenteParaTexto(s);
}

// Some defaults are still written, such as the font and SaltoLinhaMM 4.2333. Others, such as Tag
// and Posicao, are left out while they hold their new-item values.
TEST(ComponenteParaTexto, NewItemWritesItsFixedLinesInDeclaredOrder) {
  TItemLayout item(nullptr);
  EXPECT_EQ(ComponenteParaTexto(item), Linhas({
                                           "object TItemLayout",
                                           "  Texto.AlinhamentoVertical = avCentro",
                                           "  Texto.Fonte.Charset = DEFAULT_CHARSET",
                                           "  Texto.Fonte.Color = clWindowText",
                                           "  Texto.Fonte.Height = -11",
                                           "  Texto.Fonte.Name = 'MS Sans Serif'",
                                           "  Texto.Fonte.Style = []",
                                           "  Texto.CaracterInicial = 0",
                                           "  Texto.WordWrap = False",
                                           "  Texto.WordWrapCtrlEnter = False",
                                           "  Texto.SaltoLinhaMM = 4.233300000000000000",
                                           "end",
                                       }));
}

// The component name moves into the header as "Total: TItemLayout". The colour 0x123456 is written
// in decimal as 1193046.
TEST(ComponenteParaTexto, ValuesDifferingFromDeclaredDefaultsAndNonZeroNumbers) {
  TItemLayout item(nullptr);
  item.SetName("Total");
  item.Tag = -7;
  item.Posicao.Top = 10;
  item.Texto.AlinhamentoHorizontal = taRightJustify;
  item.Texto.Fonte.Color = clBlack;
  item.Texto.Fonte.Charset = 3;
  item.Texto.Fonte.Pitch = fpFixed;
  item.Texto.Fonte.Style = EstiloDe(fsBold) | EstiloDe(fsUnderline);
  item.Texto.FonteRAW.Tamanho = tf17cpi;
  item.Texto.FonteRAW.Estilo = EstiloDe(fsItalic);
  item.Texto.SaltoLinhaMM = 0;
  item.Texto.AnguloTexto = 90;
  item.Linhas.Espessura = 2;
  item.Linhas.CorDaLinha = 0x123456;
  item.Linhas.RoundRect = true;
  item.Imagem.Imagem = "logo.png";
  EXPECT_EQ(ComponenteParaTexto(item), Linhas({
                                           "object Total: TItemLayout",
                                           "  Tag = -7",
                                           "  Posicao.Top = 10.000000000000000000",
                                           "  Texto.AlinhamentoHorizontal = taRightJustify",
                                           "  Texto.AlinhamentoVertical = avCentro",
                                           "  Texto.Fonte.Charset = 3",
                                           "  Texto.Fonte.Color = clBlack",
                                           "  Texto.Fonte.Height = -11",
                                           "  Texto.Fonte.Name = 'MS Sans Serif'",
                                           "  Texto.Fonte.Pitch = fpFixed",
                                           "  Texto.Fonte.Style = [fsBold, fsUnderline]",
                                           "  Texto.FonteRAW.Tamanho = tf17cpi",
                                           "  Texto.FonteRAW.Estilo = [fsItalic]",
                                           "  Texto.CaracterInicial = 0",
                                           "  Texto.WordWrap = False",
                                           "  Texto.WordWrapCtrlEnter = False",
                                           "  Texto.SaltoLinhaMM = 0.000000000000000000",
                                           "  Texto.AnguloTexto = 90.000000000000000000",
                                           "  Linhas.Espessura = 2",
                                           "  Linhas.CorDaLinha = 1193046",
                                           "  Linhas.RoundRect = True",
                                           "  Imagem.Imagem = 'logo.png'",
                                           "end",
                                       }));
  TItemLayout lido(nullptr);
  TextoParaComponente(ComponenteParaTexto(item), lido);
  // A zero read back stays zero; the reader does not put the new item's 4.2333 in its place.
  EXPECT_EQ(lido.Texto.SaltoLinhaMM, 0.0) << "a zero line spacing stays zero";
  EXPECT_EQ(ComponenteParaTexto(lido), ComponenteParaTexto(item));
}

// A new layout's paper shows up as A3 in the expected text. Every control code is written, even
// one emptied to ''.
TEST(ComponenteParaTexto, LayoutWritesCodesAlwaysAndShowFlagOnlyWhenFalse) {
  TloLayout l(nullptr);
  l.CodigosControle.Fonte5cpi.clear();
  l.CodigosControle.Inicializacao = "27 64";
  l.MostraNaTela = false;
  l.Variaveis.Add("cliente=1");
  l.Variaveis.Add("data=2");
  EXPECT_EQ(ComponenteParaTexto(l), Linhas({
                                        "object TloLayout",
                                        "  Tipo = trGrafico",
                                        "  Variaveis.Strings = (",
                                        "    'cliente=1'",
                                        "    'data=2')",
                                        "  CodigosControle.Inicializacao = '27 64'",
                                        "  CodigosControle.Fonte5cpi = ''",
                                    }) + teste::kCodigosControleDesde6cpi +
                                        Linhas({
                                            "  Papel = A3",
                                            "  Orientacao = poRetrato",
                                            "  MostraNaTela = False",
                                            "end",
                                        }));
  TloLayout lido(nullptr);
  TextoParaComponente(ComponenteParaTexto(l), lido);
  EXPECT_EQ(lido.CodigosControle.Fonte5cpi, "") << "an emptied code stays empty";
}

// Printable runs go inside quotes and other characters become #code. A piece holds at most 64
// characters of written text. A longer value starts on the next line, indented four spaces, with
// pieces joined by " +".
TEST(ComponenteParaTexto, StringForms) {
  const std::string s64(64, 'a'), s65(65, 'b'), s130(130, 'c');
  struct {
    const char* Porque;
    std::string Nome;
    std::string Valor;  // what follows "  Nome = "
  } casos[] = {
      {"apostrophe is always an escape", "it's", "'it'#39's'"},
      {"line break", "a\r\nb", "'a'#13#10'b'"},
      {"accented letter as its code point",
       "Cabe\xE7"
       "alho",
       "'Cabe'#231'alho'"},
      {"euro sign is U+20AC", "\x80", "#8364"},
      {"byte without a character keeps its value", "\x81", "#129"},
      {"DEL stays quoted", "a\x7F", "'a\x7F'"},
      {"64 characters stay on the property line", s64, "'" + s64 + "'"},
      {"65 characters start on the next line and take two", s65,
       "\r\n    '" + std::string(64, 'b') + "' +\r\n    'b'"},
      {"escapes count toward the 64", std::string(63, 'd') + "\xE9" + "ee",
       "\r\n    '" + std::string(63, 'd') + "'#233 +\r\n    'ee'"},
      {"three lines", s130,
       "\r\n    '" + std::string(64, 'c') + "' +\r\n    '" + std::string(64, 'c') +
           "' +\r\n    'cc'"},
  };
  // Each case checks both the written text and that reading it back restores the same name.
  for (const auto& c : casos) {
    EXPECT_EQ(BlocoDoNome(c.Nome), "object TloSessao\r\n  Nome = " + c.Valor + "\r\nend\r\n")
        << c.Porque;
    TloSessao lida(nullptr);
    TextoParaComponente(BlocoDoNome(c.Nome), lida);
    EXPECT_EQ(lida.Nome, c.Nome) << c.Porque;
  }
}

// Inside a list, an item too long for one line starts on its own line indented six spaces, one
// level below the list's four. The empty string is written as ''.
TEST(ComponenteParaTexto, LongListLineStartsOneLevelDeeper) {
  TloLayout l(nullptr);
  l.Variaveis.Add(std::string(65, 'x'));
  l.Variaveis.Add("");
  std::string texto = ComponenteParaTexto(l);
  EXPECT_NE(texto.find("  Variaveis.Strings = (\r\n    \r\n      '" + std::string(64, 'x') +
                       "' +\r\n      'x'\r\n    '')\r\n"),
            std::string::npos)
      << texto;
  TloLayout lida(nullptr);
  TextoParaComponente(texto, lida);
  EXPECT_EQ(lida.Variaveis.Linhas, l.Variaveis.Linhas);
}

// Doubled apostrophes inside quotes read as one apostrophe. Adjacent pieces and #codes join into
// one string. $10 is hexadecimal 16 and 2.5E1 is 25. The value 300 stored into a byte keeps 300 -
// 256 = 44.
TEST(TextoParaComponente, ReadsAnyLetterCaseAndEveryValueForm) {
  TloLayout l(nullptr);
  TextoParaComponente(Linhas({
                          "OBJECT Qualquer: tloLAYOUT",
                          "  nome = 'it''s'  +",
                          "    ' ok'",
                          "  TIPO = TRMATRICIAL",
                          "  variaveis.strings = ('a' #65#66)",
                          "  codigoscontrole.entrelinhasdiv = 300",
                          "  CodigosControle.EntreLinhasTipo = tslinha",
                          "  MostraNaTela = false",
                          "  MargemSuperiorMM = 3",
                          "  MargemEsquerdaMM = 2.5E1",
                          "  Tag = $10",
                          "End",
                      }),
                      l);
  EXPECT_EQ(l.Nome, "it's ok");
  EXPECT_EQ(l.Tipo, trMatricial);
  EXPECT_EQ(l.Variaveis.Linhas, (std::vector<std::string>{"a", "AB"}));
  EXPECT_EQ(l.CodigosControle.EntreLinhasDiv, 44) << "a byte keeps the low 8 bits";
  EXPECT_EQ(l.CodigosControle.EntreLinhasTipo, tsLinha);
  EXPECT_FALSE(l.MostraNaTela);
  EXPECT_EQ(l.MargemSuperiorMM, 3.0);
  EXPECT_EQ(l.MargemEsquerdaMM, 25.0);
  EXPECT_EQ(l.Tag, 16);
  EXPECT_EQ(l.Name(), "Qualquer");

  TItemLayout i(nullptr);
  TextoParaComponente(Linhas({
                          "object TItemLayout",
                          "  Texto.Fonte.Color = CLRED",
                          "  Texto.Fonte.Charset = oem_charset",
                          "  texto.fonte.style = [FSITALIC, fsBold]",
                          "  Linhas.CorDaLinha = -16777208",
                          "  Texto.SaltoLinhaMM = 0",
                          "end",
                      }),
                      i);
  // CLRED reads as 0x0000FF, with red in the low byte of the colour value.
  EXPECT_EQ(i.Texto.Fonte.Color, 0x0000FF);
  EXPECT_EQ(i.Texto.Fonte.Charset, 255);
  EXPECT_EQ(i.Texto.Fonte.Style, EstiloDe(fsBold) | EstiloDe(fsItalic));
  EXPECT_EQ(i.Linhas.CorDaLinha, clWindowText);
  EXPECT_EQ(i.Texto.SaltoLinhaMM, 0.0);
}

// The designer takes the process locale from the environment; in a Turkish one the C library
// no longer folds "I" and "i" together, and names must still match in any letter case.
TEST(TextoParaComponente, AnyLetterCaseEvenInATurkishLocale) {
  // The locale name is copied because the next setlocale call may overwrite the returned pointer.
  const std::string antes = std::setlocale(LC_CTYPE, nullptr);
  if (std::setlocale(LC_CTYPE, "tr_TR.UTF-8") == nullptr) GTEST_SKIP() << "no tr_TR locale";
  TItemLayout i(nullptr);
  std::string erro;
  std::unique_ptr<TComponent> raiz;
  try {
    TextoParaComponente(Linhas({
                            "object TItemLayout",
                            "  Texto.Fonte.Style = [FSITALIC]",
                            "  Texto.Fonte.Color = CLWINDOWTEXT",
                            "  Texto.WordWrap = true",
                            "end",
                        }),
                        i);
    // A full file: the header line, then a root object with a lowercase class name. It must still
    // build a TItemLayout, which raiz then owns.
    raiz.reset(AbreLayoutDeTexto(
        std::string(kPrimeiraLinhaLayout) + "\r\nobject titemlayout\r\n  Tag = 1\r\nend\r\n",
        nullptr));
  } catch (const EErro& e) {
    // Errors are caught and stored rather than left to propagate, so the locale is always restored
    // before any assertion.
    erro = e.what();
  }
  std::setlocale(LC_CTYPE, antes.c_str());
  EXPECT_EQ(erro, "");
  EXPECT_EQ(i.Texto.Fonte.Style, EstiloDe(fsItalic));
  EXPECT_EQ(i.Texto.Fonte.Color, clWindowText);
  EXPECT_TRUE(i.Texto.WordWrap);
  ASSERT_NE(dynamic_cast<TItemLayout*>(raiz.get()), nullptr);
}

// Quoted bytes stay as they are while every #code is below 256. When a value also holds a larger
// escape, quoted bytes are taken as code points, and the whole value is mapped to the code page
// with '?' for anything the code page lacks.
TEST(TextoParaComponente, QuotedBytesBecomeCodePointsOnlyBesideALargeEscape) {
  struct {
    const char* Valor;
    std::string Esperado;
  } casos[] = {
      {"'\xE9'", "\xE9"},  // a code-page byte as it stands
      {"'\x80'#65",
       "\x80"
       "A"},                        // small escapes keep the bytes
      {"'\xE9'#8364", "\xE9\x80"},  // U+00E9 and U+20AC, both in the code page
      {"'\x80'#8364", "?\x80"},     // U+0080 is not in the code page
      {"#19990", "?"},              // nor is this ideograph
      {"#", std::string(1, '\0')},  // a bare "#" is code 0
  };
  for (const auto& c : casos) {
    TloSessao s(nullptr);
    TextoParaComponente(std::string("object TloSessao\r\n  Nome = ") + c.Valor + "\r\nend", s);
    EXPECT_EQ(s.Nome, c.Esperado) << c.Valor;
  }
}

// Syntax errors name the line. Assignment errors name the class and the property path.
TEST(TextoParaComponente, ErrorMessagesNameTheLineOrTheProperty) {
  struct {
    const char* Texto;
    const char* Mensagem;
  } casos[] = {
      {"", "OBJECT expected on line 1"},
      {"\r\n  Nome = 'x'\r\nend", "OBJECT expected on line 1"},
      {"object\r\nend", "Identifier expected on line 2"},
      {"object TloSessao\r\n  object TItemLayout\r\n  end\r\nend", "END expected on line 2"},
      {"object 1", "Identifier expected on line 1"},
      {"object TloSessao\r\n  Nome 'x'\r\nend", "''='' expected on line 2"},
      {"object TloSessao\r\n  Nome = 'x\r\nend", "Invalid string constant on line 2"},
      {"object TloSessao\r\n  Nome = 'x' +\r\n  3\r\nend", "String expected on line 3"},
      {"object TloSessao\r\n  Nome = @\r\nend", "Invalid property value on line 2"},
      {"object TloSessao\r\n  Nome = 'x'", "Identifier expected on line 2"},
      {"object TloSessao\r\n  Nome. = 1\r\nend", "Identifier expected on line 2"},
      {"object TItemLayout\r\n  Texto.Fonte.Style = [fsBold fsItalic]\r\nend",
       "'','' expected on line 2"},
      {"object TloSessao\r\n  Tag = 99999999999999999999\r\nend",
       "'99999999999999999999' is not a valid integer value on line 2"},
      {"object TloSessao\r\n  Tag = 1-2\r\nend",
       "'1-2' is not a valid floating point value on line 2"},
      {"object TloSessao\r\n  Tag = (((((((((((((((((((((((((((((((((1\r\nend",
       "Lists nested too deeply on line 2"},
      {"object TloSessao\r\n  Nomes = 'x'\r\nend",
       "Error reading TloSessao.Nomes: Property Nomes does not exist"},
      {"object TItemLayout\r\n  Texto.Letra.Name = 'x'\r\nend",
       "Error reading TItemLayout.Texto.Letra.Name: Property Letra does not exist"},
      {"object TloSessao\r\n  Nome.Tamanho = 1\r\nend",
       "Error reading TloSessao.Nome.Tamanho: Invalid property path"},
      {"object TloSessao\r\n  Tag = 'x'\r\nend",
       "Error reading TloSessao.Tag: Invalid property value"},
      {"object TloSessao\r\n  Tag = 4294967296\r\nend",
       "Error reading TloSessao.Tag: Invalid property value"},
      {"object TItemLayout\r\n  Texto.Fonte.Color = clPink\r\nend",
       "Error reading TItemLayout.Texto.Fonte.Color: Invalid property value"},
      {"object TItemLayout\r\n  Texto.Fonte.Style = [fsBlink]\r\nend",
       "Error reading TItemLayout.Texto.Fonte.Style: Invalid property value"},
      {"object TItemLayout\r\n  Texto.AlinhamentoVertical = avMeio\r\nend",
       "Error reading TItemLayout.Texto.AlinhamentoVertical: Invalid property value"},
      {"object TItemLayout\r\n  Texto.WordWrap = 1\r\nend",
       "Error reading TItemLayout.Texto.WordWrap: Invalid property value"},
      {"object TItemLayout\r\n  Posicao = 1\r\nend",
       "Error reading TItemLayout.Posicao: Invalid property value"},
      {"object TItemLayout\r\n  Posicao.Top = 1E400\r\nend",
       "Error reading TItemLayout.Posicao.Top: Invalid property value"},
      {"object TloLayout\r\n  Variaveis.Strings = ('a' 1)\r\nend",
       "Error reading TloLayout.Variaveis.Strings: Invalid property value"},
      {"object TloLayout\r\n  Variaveis.Linhas = ('a')\r\nend",
       "Error reading TloLayout.Variaveis.Linhas: Property Linhas does not exist"},
      {"object TloSessao\r\n  Name = 'a b'\r\nend",
       "Error reading TloSessao.Name: ''a b'' is not a valid component name"},
  };
  for (const auto& c : casos) {
    TItemLayout item(nullptr);
    TloSessao sessao(nullptr);
    TloLayout layout(nullptr);
    std::string texto = c.Texto;
    // The target is chosen by searching the text for a class name. Texts with neither name,
    // including the empty one, fall to the section.
    TComponent& alvo =
        texto.find("TItemLayout") != std::string::npos ? static_cast<TComponent&>(item)
        : texto.find("TloLayout") != std::string::npos ? static_cast<TComponent&>(layout)
                                                       : static_cast<TComponent&>(sessao);
    try {
      TextoParaComponente(texto, alvo);
      // Reaching this line means no exception was thrown, which fails the case.
      ADD_FAILURE() << "no error for " << c.Texto;
    } catch (const ELeitura& e) {
      EXPECT_STREQ(e.what(), c.Mensagem) << c.Texto;
    }
  }
}

// A syntax error anywhere stops the whole block before any assignment. An assignment error keeps
// the lines already applied above it.
TEST(TextoParaComponente, SyntaxErrorChangesNothingAssignmentErrorKeepsEarlierLines) {
  TloSessao s(nullptr);
  EXPECT_THROW(TextoParaComponente("object TloSessao\r\n  Nome = 'novo'\r\n  Tag = ?\r\nend", s),
               ELeitura);
  EXPECT_EQ(s.Nome, "");
  EXPECT_THROW(TextoParaComponente("object TloSessao\r\n  Nome = 'novo'\r\n  Tag = 'x'\r\nend", s),
               ELeitura);
  EXPECT_EQ(s.Nome, "novo");
}

// Sizes given before Papel = Custom are ignored, so the inverted order leaves the height at 0.
TEST(TextoParaComponente, PaperLinesReplayTheSettersInFileOrder) {
  TloLayout declarado(nullptr), invertido(nullptr);
  TextoParaComponente(
      "object TloLayout\r\n  Papel = Custom\r\n  PagAlturaMM = 100\r\n  PagLarguraMM = 50\r\nend",
      declarado);
  TextoParaComponente(
      "object TloLayout\r\n  PagAlturaMM = 100\r\n  PagLarguraMM = 50\r\n  Papel = Custom\r\nend",
      invertido);
  EXPECT_EQ(declarado.PagAlturaMM(), 100.0);
  EXPECT_EQ(declarado.PagLarguraMM(), 50.0);
  EXPECT_EQ(invertido.PagAlturaMM(), 0.0) << "sizes are ignored until the paper is Custom";

  TloLayout a4(nullptr);
  TextoParaComponente(
      "object TloLayout\r\n  Papel = A4\r\n  Orientacao = poPaisagem\r\n"
      "  PagAlturaMM = 1\r\n  PagLarguraMM = 2\r\nend",
      a4);
  // On A4 the size lines are ignored. Landscape turns the 8.2677 by 11.6929 inch sheet sideways;
  // both sides are computed as inches times 25.4 in long double, then rounded to double.
  EXPECT_EQ(a4.PagAlturaMM(), static_cast<double>(static_cast<long double>(8.2677) * 25.4L));
  EXPECT_EQ(a4.PagLarguraMM(), static_cast<double>(static_cast<long double>(11.6929) * 25.4L));
}

}  // namespace
}  // namespace quadrel
