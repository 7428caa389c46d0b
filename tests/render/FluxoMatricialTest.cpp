/*
 * Checks the dot-matrix stream built from a layout by reading it back with a separate interpreter
 * and comparing every printed character with the rows the renderer lays out. It also pins exact
 * bytes, the parsing of control codes and the wording of each error. TCena builds one-section
 * layouts in code. Parameterized cases pass layout factories to ConfereImpressao, which renders
 * both the stream and the row list from the same layout and pairs them in page order. The
 * remaining tests call FluxoMatricialDoLayout directly and expect either a byte string or an EErro
 * with an exact message.
 */
#include "render/FluxoMatricial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

#include "LeitorFluxoMatricial.h"
#include "file/ArquivoLayout.h"
#include "model/Amostra.h"
#include "render/Composicao.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

using namespace std::string_literals;

using teste::LeFluxoMatricial;
using teste::TCaractereImpresso;
using teste::TLeituraFluxo;

// A character-grid layout of one section; items take their texts as literals.
struct TCena {
  // Declared first because members initialize in declaration order, and Sessao and Codigos both
  // point into this layout. Moving the pointer out in a case factory leaves the TloLayout where it
  // is, so Sessao, Codigos and every item still belong to the layout that is returned.
  std::unique_ptr<TloLayout> Layout = std::make_unique<TloLayout>(nullptr);
  TloSessao* Sessao = new TloSessao(Layout.get());
  // A reference, so the codes a case sets land in the layout's own CodigosControle and go with it
  // when Layout is moved out.
  TloCodigosControleImpressora& Codigos = Layout->CodigosControle;

  // Every scene starts as a sheet-fed character layout; cases switch to trMatricialFita or
  // trGrafico after construction.
  TCena() { Layout->Tipo = trMatricial; }

  // Adds one text item to the section, 4 mm tall from top, whose left and right give the width
  // that alignment pads within. It returns the item so a case can set more, as the tape case does
  // with WordWrap.
  TItemLayout& Item(double top, double left, double right, const std::string& texto,
                    TloTamanhoFonteRAW tamanho = tf10cpi, TFontStyles estilo = 0,
                    TAlignment alinhamento = taLeftJustify) {
    auto* item = new TItemLayout(Sessao);
    item->Posicao.Top = top;
    item->Posicao.Bottom = top + 4;
    item->Posicao.Left = left;
    item->Posicao.Right = right;
    item->Texto.TextoVariavel = texto;
    item->Texto.FonteRAW.Tamanho = tamanho;
    item->Texto.FonteRAW.Estilo = estilo;
    item->Texto.AlinhamentoHorizontal = alinhamento;
    return *item;
  }
  // Renders without evaluating texts, so each item prints exactly as written.
  std::string Fluxo() const { return FluxoMatricialDoLayout(*Layout, "", false, {}); }
};

// Keeps bytes from 32 up except 127, including bytes above 127, so the expected text matches what
// the reader records as printed: "C\x01D" becomes "CD".
std::string Imprimiveis(const std::string& s) {
  std::string r;
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 32 && c != 127) r += c;
  return r;
}

// Reads the page's stream back and checks that every row's text lands at its column (within half
// a character), at its TopoMM (within one step), at its pitch and in its style, in page order.
void ConfereImpressao(const TloLayout& layout, bool avalia) {
  // The stream and the row list come from the same layout and the same avalia flag, so the rows
  // are the reference for where the text should land.
  const std::string fluxo = FluxoMatricialDoLayout(layout, "", avalia, {});
  TListaRAW linhas;
  DesenhaLayout(layout, "", nullptr, &linhas, avalia, 0);
  const TLeituraFluxo lido = LeFluxoMatricial(fluxo, layout.CodigosControle);
  ASSERT_EQ(lido.Erro, "");
  // A tape layout never feeds a page; any other layout ends its single page with one page feed.
  EXPECT_EQ(lido.SaltosPagina, layout.Tipo == trMatricialFita ? 0 : 1);

  // Carriage-return runs that printed nothing, such as the one before the final page feed, are
  // dropped so that runs and rows pair up one to one.
  std::vector<const std::vector<TCaractereImpresso>*> impressos;
  for (const auto& r : lido.Retornos)
    if (!r.empty()) impressos.push_back(&r);
  std::vector<const TItemListaRAW*> esperadas;
  for (const auto& l : linhas)
    if (!Imprimiveis(l->TextoLinha).empty()) esperadas.push_back(l.get());
  // Each row with printable text must have its own run, in the same order.
  ASSERT_EQ(impressos.size(), esperadas.size());
  ASSERT_FALSE(esperadas.empty());

  const double passo = teste::PassoEntreLinhasMM(layout.CodigosControle);
  for (std::size_t k = 0; k < esperadas.size(); ++k) {
    const TItemListaRAW& linha = *esperadas[k];
    const std::string texto = Imprimiveis(linha.TextoLinha);
    SCOPED_TRACE("row " + std::to_string(k) + ": \"" + texto + "\"");
    const std::vector<TCaractereImpresso>& impresso = *impressos[k];
    ASSERT_GE(impresso.size(), texto.size());
    // The row's text is printed last in its run, so whatever comes before it must be spaces that
    // move the head to its column.
    const std::size_t espacos = impresso.size() - texto.size();
    std::string lidoTexto, lidoEspacos;
    for (std::size_t i = 0; i < impresso.size(); ++i)
      (i < espacos ? lidoEspacos : lidoTexto) += impresso[i].Caractere;
    EXPECT_EQ(lidoTexto, texto);
    EXPECT_EQ(lidoEspacos, std::string(espacos, ' '));

    const int cpi = CaracteresPorPolegada(linha.FonteLinha.Tamanho);
    // A 16 cpi row is printed at 17 cpi, so the pitch and the tolerance use 17 while the column
    // arithmetic stays at 16.
    const int cpiImpresso = cpi == 16 ? 17 : cpi;
    // Take "centro" from 10 to 60 mm at 10 cpi: lround(50 * 10 / 25.4) = 20 cells, 14 left over,
    // centred by 7, so it starts at 10 + 7 * 2.54 = 27.78 mm. Text longer than its cells gets no
    // offset.
    const auto celulas = std::lround((linha.DireitaMM - linha.EsquerdaMM) * cpi / 25.4);
    const long folga = std::max(0L, celulas - static_cast<long>(texto.size()));
    const long deslocamento = linha.Alinhamento == taRightJustify ? folga
                              : linha.Alinhamento == taCenter     ? folga / 2
                                                                  : 0;
    const double x = linha.EsquerdaMM + deslocamento * 25.4 / cpi;
    const TCaractereImpresso& primeiro = impresso[espacos];
    // Half a printed character either way; the 1e-9 absorbs floating-point error at the boundary.
    EXPECT_NEAR(primeiro.XMM, x, 0.5 * 25.4 / cpiImpresso + 1e-9);
    // Height, pitch and style are checked only on the text's own characters, not on the leading
    // spaces.
    for (std::size_t i = espacos; i < impresso.size(); ++i) {
      // Within one line step, since the paper only moves in whole steps.
      EXPECT_NEAR(impresso[i].YMM, linha.TopoMM, passo + 1e-9);
      EXPECT_EQ(impresso[i].Cpi, cpiImpresso);
      EXPECT_EQ(impresso[i].Estilo, linha.FonteLinha.Estilo);
    }
  }
}

// One parameterized case: a test name, a factory so each run gets a fresh layout, and whether
// texts are evaluated.
struct TCasoImpressao {
  const char* Nome;
  std::function<std::unique_ptr<TloLayout>()> Layout;
  bool Avalia = false;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const TCasoImpressao& c, std::ostream* os) {
  *os << c.Nome;
}

class FluxoImpresso : public ::testing::TestWithParam<TCasoImpressao> {};

TEST_P(FluxoImpresso, CadaLinhaCaiNaSuaColunaTopoPassoEEstilo) {
  std::unique_ptr<TloLayout> layout = GetParam().Layout();
  ConfereImpressao(*layout, GetParam().Avalia);
}

const TCasoImpressao kCasosImpressao[] = {
    {"ExemploDaNotaComValoresDeAmostra",
     [] {
       // Avalia is true only here: the file's texts are evaluated against the sample values added
       // to it.
       std::unique_ptr<TloLayout> l =
           AbreLayoutRaiz(QUADREL_SOURCE_DIR "/examples/nota-matricial.lo");
       AcrescentaValoresAmostra(*l);
       return l;
     },
     true},
    {"AgulhasDe24PassosDe1Por180PolegadaESaltoLongoDividido",
     [] {
       TCena c;
       // The stream carries the step count where the spacing code's last number is. With a divisor
       // of 180, one step is 25.4 / 180 = 0.141 mm, so 150 mm lies about 1,010 steps below 7.5 mm.
       c.Codigos.EntreLinhas = "27 51 1";
       c.Codigos.EntreLinhasDiv = 180;
       c.Item(3, 10, 80, "cabecalho");
       // Same top as the row above, so both share one line of paper at different pitches.
       c.Item(3, 100, 180, "mesma linha", tf12cpi);
       c.Item(7.5, 10, 80, "logo abaixo");
       // One move carries at most 255 steps, so 1,010 goes as 255, 255, 255 and 245.
       c.Item(150, 10, 80, "mil passos abaixo");  // 1,010 steps: four moves
       // 1.3 mm lower, about nine steps, at 17 cpi.
       c.Item(151.3, 20, 80, "quase colada", tf17cpi);
       return std::move(c.Layout);
     }},
    {"TsLinhaPassosDe1Por12DeLinha",
     [] {
       TCena c;
       // With tsLinha the unit is a 1/6-inch line, so a divisor of 12 gives steps of 25.4 / 6 / 12
       // = 0.353 mm.
       c.Codigos.EntreLinhas = "27 65 12";
       c.Codigos.EntreLinhasDiv = 12;
       c.Codigos.EntreLinhasTipo = tsLinha;
       c.Item(10, 12, 90, "primeira");
       c.Item(14.3, 12, 90, "segunda");
       c.Item(60, 40, 120, "terceira", tf20cpi);
       return std::move(c.Layout);
     }},
    {"InicializacaoEFinalizacaoVazias",
     [] {
       TCena c;
       // Left 0 starts at the very first column, with no padding.
       c.Item(20, 0, 50, "na margem");
       c.Item(30, 25, 90, "adiante", tf12cpi);
       return std::move(c.Layout);
     }},
    {"Passos5_6_16_20ComEstilos",
     [] {
       TCena c;
       // Inicializacao and Finalizacao bracket the stream, and the reader checks them at both
       // ends. The strike-out pair is set so the reader can see strike-out switched on and off.
       c.Codigos.Inicializacao = "27 64";
       c.Codigos.Finalizacao = "27 64";
       c.Codigos.AtivaRiscado = "27 71";
       c.Codigos.DesatRiscado = "27 72";
       // Left edges fall between columns at each pitch, so rows must snap to a column within half
       // a character.
       c.Item(10, 10, 120, "cinco", tf5cpi, EstiloDe(fsBold));
       c.Item(20, 13.7, 120, "seis", tf6cpi, EstiloDe(fsItalic) | EstiloDe(fsUnderline));
       c.Item(30, 33.3, 120, "dezesseis pelo 17", tf16cpi, EstiloDe(fsStrikeOut));
       c.Item(40, 61.1, 120, "dezesseis a direita", tf16cpi, 0, taRightJustify);
       c.Item(50, 7.9, 120, "vinte", tf20cpi, EstiloDe(fsBold) | EstiloDe(fsStrikeOut));
       return std::move(c.Layout);
     }},
    {"CentradasEAlinhadasADireita",
     [] {
       TCena c;
       // 'impar' at 12 cpi has 24 cells in 50 mm; 24 less 5 leaves 19, which centres by 9, rounded
       // down.
       c.Item(10, 10, 60, "centro", tf10cpi, 0, taCenter);
       c.Item(10, 60, 110, "impar", tf12cpi, EstiloDe(fsBold), taCenter);
       c.Item(20, 10, 110, "1.234,56", tf10cpi, 0, taRightJustify);
       c.Item(20, 120, 200, "458,90", tf17cpi, EstiloDe(fsUnderline), taRightJustify);
       // Seventeen characters overflow the 8 cells of 21 mm at 10 cpi, so no offset applies and
       // the text starts at the left edge.
       c.Item(30, 10, 31, "cheia ate a borda", tf10cpi, 0, taRightJustify);
       return std::move(c.Layout);
     }},
    {"BobinaTerminaComSaltoDeLinha",
     [] {
       TCena c;
       // On tape, the reader must find no page feed at the end.
       c.Layout->Tipo = trMatricialFita;
       c.Codigos.Inicializacao = "27 64";
       c.Item(2, 2, 70, "CUPOM", tf10cpi, EstiloDe(fsBold), taCenter);
       TItemLayout& texto = c.Item(8, 2, 70, "item um, item dois, item tres, item quatro", tf17cpi);
       // Word wrap splits the long text into several rows, each needing its own run.
       texto.Texto.WordWrap = true;
       return std::move(c.Layout);
     }},
};

INSTANTIATE_TEST_SUITE_P(Fluxo, FluxoImpresso, ::testing::ValuesIn(kCasosImpressao),
                         [](const auto& info) { return std::string(info.param.Nome); });

// The interpreter is lenient about what it skips; the exact bytes of a small page pin the order.
TEST(FluxoMatricial, BytesDeUmaPaginaPequena) {
  TCena c;
  c.Codigos.Inicializacao = "27 64";
  c.Codigos.Finalizacao = "7";
  c.Item(0, 5.1, 30, "AB", tf10cpi, EstiloDe(fsBold) | EstiloDe(fsUnderline));  // column 2
  c.Item(0, 0, 26, "Z", tf10cpi, 0, taRightJustify);  // 10 cells: column 9
  // 432 steps down: 255 + 177; the control byte is left out.
  c.Item(50.8, 0, 25.4,
         "C\x01"
         "D",
         tf12cpi);
  c.Item(50.8, 30, 60, "", tf5cpi);                                // nothing to print
  // Each item gets its own carriage return and font code, and the Z row comes before AB even
  // though it was added second. The style codes follow the padding, so the two spaces print plain,
  // and they are switched off right after AB. Each move, 255 steps and then 177, is the spacing
  // prefix, a count byte and one line feed. The empty item adds nothing. The page ends with a
  // carriage return, a page feed and Finalizacao.
  const std::string esperado = "\x1b@"s +                          //
                               "\r\x1bP\x12\x14" + "         Z" +  //
                               "\r\x1bP\x12\x14" + "  " +
                               "\x1b"
                               "E\x1b-\x01"
                               "AB" +  //
                               "\x1b-\x00"s +
                               "\x1b"
                               "F" +                             //
                               "\x1b\x33\xff\n\x1b\x33\xb1\n" +  //
                               "\r\x1bM\x12\x14" +
                               "CD" +  //
                               "\r\x0c" + "\x07";
  EXPECT_EQ(c.Fluxo(), esperado);
}

// BytesCodigoControle turns decimal numbers separated by spaces into bytes, and blank text yields
// no bytes. The name is what an error message reports.
TEST(FluxoMatricial, CodigosVirandoBytes) {
  struct Caso {
    const char* Razao;
    std::string Texto, Bytes;
  } casos[] = {
      {"a default code", "27 80 18 14", "\x1bP\x12\x0e"},
      {"empty: the printer needs nothing", "", ""},
      {"spaces alone are empty too", "   ", ""},
      {"extra spaces between and around", " 27  64 ", "\x1b@"},
      {"zero and the largest byte", "0 255", std::string("\x00\xff", 2)},
      {"leading zeros", "007", "\x07"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.Razao);
    EXPECT_EQ(BytesCodigoControle(k.Texto, "Fonte10cpi"), k.Bytes);
  }
}

// Every code is checked when a stream is built, even one no row uses, and a bad code is reported
// by its field name.
TEST(FluxoMatricial, CodigoQueNaoEListaDeBytesERecusadoPeloNome) {
  struct Caso {
    const char* Razao;
    // A pointer to member, so one loop can break each field in turn.
    std::string TloCodigosControleImpressora::*Campo;
    const char* Nome;
    const char* Texto;
  } casos[] = {
      {"a letter", &TloCodigosControleImpressora::Fonte10cpi, "Fonte10cpi", "27 P 18 20"},
      {"past a byte", &TloCodigosControleImpressora::AtivaNegrito, "AtivaNegrito", "27 256"},
      {"a sign", &TloCodigosControleImpressora::SaltoLinha, "SaltoLinha", "-10"},
      {"commas", &TloCodigosControleImpressora::Inicializacao, "Inicializacao", "27,64"},
      {"hexadecimal", &TloCodigosControleImpressora::EntreLinhas, "EntreLinhas", "0x1B 51 1"},
      {"a tab", &TloCodigosControleImpressora::DesatRiscado, "DesatRiscado", "27\t72"},
      {"a code no row uses", &TloCodigosControleImpressora::Fonte20cpi, "Fonte20cpi", "vinte"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.Razao);
    // A fresh scene for each case, so only one field is broken at a time.
    TCena c;
    c.Item(10, 10, 50, "texto");
    c.Codigos.*k.Campo = k.Texto;
    try {
      c.Fluxo();
      ADD_FAILURE() << "no error";
    } catch (const EErro& e) {
      EXPECT_EQ(e.Mensagem(), "The printer code " + std::string(k.Nome) + " \"" + k.Texto +
                                  "\" is not a list of decimal byte values (0 to 255) separated "
                                  "by spaces");
    }
  }
}

// A divisor of 0, an empty spacing code and a blank line-feed code each make the stream impossible
// to build, each with its own message.
TEST(FluxoMatricial, EntreLinhasInutilizavelERecusado) {
  struct Caso {
    const char* Razao;
    std::function<void(TloCodigosControleImpressora&)> Ajusta;
    const char* Mensagem;
  } casos[] = {
      {"no step to divide by", [](auto& c) { c.EntreLinhasDiv = 0; },
       "The line spacing cannot be set: EntreLinhasDiv is 0, and a step needs 1 to 255"},
      {"no code to set the spacing", [](auto& c) { c.EntreLinhas = ""; },
       "The line spacing cannot be set: the EntreLinhas code is empty"},
      {"no code to feed the paper", [](auto& c) { c.SaltoLinha = " "; },
       "The paper cannot be fed: the SaltoLinha code is empty"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.Razao);
    TCena c;
    c.Item(10, 10, 50, "texto");
    k.Ajusta(c.Codigos);
    try {
      c.Fluxo();
      ADD_FAILURE() << "no error";
    } catch (const EErro& e) {
      EXPECT_EQ(e.Mensagem(), k.Mensagem);
    }
  }
}

// Non-finite or far-off positions are refused rather than printed. The edges in each message are
// multiples of 2.54 mm, the 10 cpi cell: an item from 10 to 50 mm is reported as 7.62 to 48.26 mm,
// which is three and nineteen cells.
TEST(FluxoMatricial, LinhasForaDoAlcance) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    const char* Razao;
    double Topo, Esquerda;
    const char* Mensagem;  // empty: printed
  } casos[] = {
      {"a top that is not a number", nan, 10,
       "A row lies beyond the printer's reach: top nan mm, left 7.62 mm, right 48.26 mm"},
      {"past ten metres of paper", 10001, 10,
       "A row lies beyond the printer's reach: top 10001 mm, left 7.62 mm, right 48.26 mm"},
      {"past a metre of carriage", 10, 2000,
       "A row lies beyond the printer's reach: top 10 mm, left 1998.98 mm, right 2039.62 mm"},
      {"far left of the paper", 10, -1e300,
       "A row lies beyond the printer's reach: top 10 mm, left -2.54e+09 mm, right -5.08e+09 mm"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.Razao);
    TCena c;
    // Each item is 40 mm wide from its left edge.
    c.Item(k.Topo, k.Esquerda, k.Esquerda + 40, "texto");
    try {
      c.Fluxo();
      ADD_FAILURE() << "no error";
    } catch (const EErro& e) {
      EXPECT_EQ(e.Mensagem(), k.Mensagem);
    }
  }
}

// The paper does not go back, and a row left of the paper cannot start before its edge.
TEST(FluxoMatricial, LinhaAcimaOuAEsquerdaDoPapelImprimeNaBorda) {
  TCena c;
  c.Item(-8, -5.08, 20, "acima");
  c.Item(0, 40, 80, "topo");
  // Both rows end up at the top of the paper, so no line feed or spacing code comes between them.
  // 'acima' starts at column 0, and 'topo', at 40 mm, sits 15 spaces in. With no Inicializacao or
  // Finalizacao, the stream starts at the first carriage return and ends at the page feed.
  const std::string fluxo = c.Fluxo();
  EXPECT_EQ(fluxo,
            "\r\x1bP\x12\x14"
            "acima"
            "\r\x1bP\x12\x14" +
                std::string(15, ' ') + "topo" + "\r\x0c");
}

// Only character layouts make a stream; a graphic layout is refused with the shared message
// constant.
TEST(FluxoMatricial, LayoutGraficoERecusado) {
  TCena c;
  c.Layout->Tipo = trGrafico;
  c.Item(10, 10, 50, "texto");
  try {
    c.Fluxo();
    ADD_FAILURE() << "no error";
  } catch (const EErro& e) {
    EXPECT_EQ(e.Mensagem(), kMensagemFluxoGrafico);
  }
}

}  // namespace
}  // namespace quadrel
