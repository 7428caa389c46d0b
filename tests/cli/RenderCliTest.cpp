/*
 * Runs the command-line tool through RodaCli, inside the fresh folder FPasta that TTesteComPasta
 * provides, and checks its exit code, its error and output text, and the files it writes. The
 * render tests draw every example as PNG, SVG and PDF, read a drawn barcode back with LeCodigos to
 * see that variables and sections reach it, check that a failed render keeps the old output file
 * and leaves no temporary file, and check that display variables in the environment are ignored.
 * The raw tests check the tab-separated rows listed for a character-grid layout, and that misuse
 * exits with 2.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../comum/Zbar.h"
#include "ProcessoCli.h"

namespace {

namespace fs = std::filesystem;
using namespace quadrel::teste;

// A one-item layout whose barcode text is the given expression, in section "S".
std::string LayoutCodigoBarras(const std::string& texto) {
  // The layout starts with a marker header, then a text object tree with CRLF line ends. The
  // expression is spliced in unquoted, so callers pass their own quotes. The image value names a
  // barcode, and that is what zbarimg reports later as CODE-128.
  return "\x01\x02tamborel-layout\x02\x01\r\n"
         "object Item_LO1: TloLayout\r\n"
         "  Tipo = trGrafico\r\n"
         "  object Item_LO2: TloSessao\r\n"
         "    Nome = 'S'\r\n"
         "    object Item_LO3: TItemLayout\r\n"
         "      Posicao.Top = 10.0\r\n"
         "      Posicao.Left = 10.0\r\n"
         "      Posicao.Bottom = 30.0\r\n"
         "      Posicao.Right = 60.0\r\n"
         "      Texto.TextoVariavel = " +
         texto +
         "\r\n"
         "      Imagem.Imagem = '#CODIGOBARRA#BCCODE128C'\r\n"
         "    end\r\n"
         "  end\r\n"
         "end\r\n";
}

class RenderCli : public TTesteComPasta {};

// Each example must render in every format, writing nothing to standard output or error. The same
// output names are reused for each example, so every run overwrites the file the previous example
// left.
TEST_F(RenderCli, WritesEveryExampleInEveryFormat) {
  struct {
    const char* Exemplo;
    std::pair<int, int> Pixels;
  } exemplos[] = {{"recibo.lo", {302, 605}},
                  {"formulario.lo", {794, 1123}},
                  {"nota-matricial.lo", {912, 1056}},
                  {"etiqueta.lo", {378, 227}}};
  struct {
    const char* Extensao;
    // The ".SVG" entry is in upper case, so the output extension is matched regardless of case.
    std::string Inicio;
  } formatos[] = {{".png", "\x89PNG"}, {".SVG", "<?xml"}, {".pdf", "%PDF-"}};
  for (const auto& e : exemplos)
    for (const auto& f : formatos) {
      fs::path saida = FPasta / (std::string("pagina") + f.Extensao);
      TResultadoCli r = RodaCli({"render", Exemplo(e.Exemplo), saida.string(), "--evaluate"});
      EXPECT_EQ(r.Codigo, 0) << e.Exemplo << f.Extensao << r.Erro;
      EXPECT_EQ(r.Erro, "") << e.Exemplo << f.Extensao;
      EXPECT_EQ(r.Saida, "");
      std::string conteudo = LeArquivo(saida);
      EXPECT_EQ(conteudo.substr(0, f.Inicio.size()), f.Inicio) << e.Exemplo << f.Extensao;
      // Only the PNG has its size checked: Pixels is the width and height that TamanhoPng reads
      // from the file, for example 302 by 605 for the receipt.
      if (f.Inicio == "\x89PNG") {
        EXPECT_EQ(TamanhoPng(conteudo), e.Pixels) << e.Exemplo;
      }
    }
}

// With no --var, the item draws nothing zbarimg can read. The third case sets "CODIGO" and then
// "codigo", and the first value, 2468, is the one drawn: names are matched regardless of case, and
// the first spelling given is kept.
TEST_F(RenderCli, VariablesAndSectionReachTheDrawing) {
  fs::path entrada = FPasta / "codigo.lo", saida = FPasta / "codigo.png";
  GravaArquivo(entrada, LayoutCodigoBarras("'codigo'"));
  struct {
    std::vector<std::string> Opcoes;
    std::string Lido;
  } casos[] = {
      {{}, ""},
      {{"--var", "codigo=12345678"}, "CODE-128:12345678\n"},
      {{"--var", "CODIGO=2468", "--var", "codigo=1357"}, "CODE-128:2468\n"},
      {{"--var", "codigo=12345678", "--section", "S"}, "CODE-128:12345678\n"},
  };
  for (const auto& c : casos)
    [&] {
      std::vector<std::string> args = {"render", entrada.string(), saida.string()};
      args.insert(args.end(), c.Opcoes.begin(), c.Opcoes.end());
      TResultadoCli r = RodaCli(args);
      ASSERT_EQ(r.Codigo, 0) << r.Erro;
      EXPECT_EQ(LeCodigos(saida), c.Lido) << c.Opcoes.size();
    }();
}

TEST_F(RenderCli, FailuresLeaveThePreviousFileAlone) {
  fs::path saida = FPasta / "pagina.png";
  fs::path naoLayout = FPasta / "texto.lo", letras = FPasta / "letras.lo";
  GravaArquivo(naoLayout, "isto n\xC3\xA3o \xC3\xA9 um layout\r\n");
  // "#65" is no number, and evaluated once more it is "A".
  GravaArquivo(letras, LayoutCodigoBarras("#39'#65'#39"));
  struct {
    std::string Entrada;
    std::string Erro;
  } casos[] = {
      {naoLayout.string(), "Este n\xC3\xA3o \xC3\xA9 um arquivo de layout v\xC3\xA1lido.\n"},
      {letras.string(), "Barcode must be numeric\n"},
  };
  for (const auto& c : casos) {
    // "antes" is written before each run, so that finding it unchanged afterwards shows the failed
    // render never touched the output.
    GravaArquivo(saida, "antes");
    TResultadoCli r = RodaCli({"render", c.Entrada, saida.string()});
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erro, c.Erro);
    EXPECT_TRUE(LeArquivo(saida) == "antes") << c.Erro;
  }
  int arquivos = 0;
  // The only files expected are texto.lo, letras.lo and pagina.png, so a fourth entry means the
  // render left a temporary file behind.
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(FPasta)) ++arquivos;
  EXPECT_EQ(arquivos, 3) << "a temporary file was left behind";

  // The folder "nao" does not exist, so the file cannot be created.
  std::string semPasta = (FPasta / "nao" / "p.pdf").string();
  TResultadoCli r = RodaCli({"render", Exemplo("recibo.lo"), semPasta});
  EXPECT_EQ(r.Codigo, 1);
  // The system's reason follows, in the locale's language.
  const std::string inicio = "Cannot create file \"" + semPasta + "\". ";
  EXPECT_EQ(r.Erro.substr(0, inicio.size()), inicio);
  // The +1 requires at least two more characters after the prefix: some reason text plus the line
  // end.
  EXPECT_GT(r.Erro.size(), inicio.size() + 1);
}

TEST_F(RenderCli, NeedsNoDisplayWhateverTheEnvironmentNames) {
  // A desktop session's platform (or a mistyped one) must not reach a command run from a script.
  fs::path saida = FPasta / "recibo.png";
  for (const char* plataforma : {"QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=nenhuma"}) {
    // The second list sets the child's environment. The display variables are emptied and the
    // platform is forced, so a success shows that rendering needs no display.
    TResultadoCli r = RodaCli({"render", Exemplo("recibo.lo"), saida.string()},
                              {"LC_ALL=pt_BR.UTF-8", plataforma, "DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_EQ(r.Codigo, 0) << plataforma << ": " << r.Erro;
    EXPECT_TRUE(fs::exists(saida)) << plataforma;
    // Removing the file makes the next iteration's exists check prove that its own run wrote it.
    fs::remove(saida);
  }
}

// Every case must exit with 2 and print the usage. The cases are: too few arguments, an
// unsupported or missing extension, an extra path, an unknown option, a --var without '=', and a
// --section with no value.
TEST(RenderCliUso, MisuseExitsWith2) {
  const std::string in = Exemplo("recibo.lo");
  const std::vector<std::vector<std::string>> casos = {
      {"render"},
      {"render", in},
      {"render", in, "p.jpg"},
      {"render", in, "p"},
      {"render", in, "p.png", "extra.png"},
      {"render", in, "p.png", "--bogus"},
      {"render", in, "p.png", "--var", "SEMIGUAL"},
      {"render", in, "p.png", "--section"},
  };
  for (const auto& args : casos) {
    TResultadoCli r = RodaCli(args);
    EXPECT_EQ(r.Codigo, 2) << args.back();
    EXPECT_NE(r.Erro.find("usage: quadrel-cli render IN OUT"), std::string::npos) << r.Erro;
  }
}

// Each case runs raw on the dot-matrix example and compares the first listed rows plus the total
// row count. With --evaluate, a variable left unset gives empty text, and accented letters come
// out unaccented. --section keeps only that section's two rows.
TEST(RawCli, PrintsTheSortedRowsOfACharacterGridPage) {
  struct {
    std::vector<std::string> Opcoes;
    std::vector<std::string> Linhas;  // the first rows
    std::size_t Quantas;
  } casos[] = {
      {{},  // texts as written, cut to their items' cells
       {"5.0000\t5.0800\t137.1600\t5\t[fsBold]\ttaLeftJustify\temitente",
        "5.0000\t148.1667\t228.6000\t6\t[fsBold]\ttaLeftJustify\t'NOTA N. ' numero",
        "16.0000\t7.6200\t198.1200\t10\t[]\ttaLeftJustify\t'Destinat\xC3\xA1rio: ' cliente",
        "30.0000\t8.4667\t228.6000\t12\t[fsUnderline]\ttaLeftJustify\t'C\xC3\x93"
        "D  DESCRI\xC3\x87\xC3\x83O'"},
       10},
      {{"--evaluate", "--var", "cliente=Jos\xC3\xA9", "--var", "numero=42"},
       {"5.0000\t5.0800\t137.1600\t5\t[fsBold]\ttaLeftJustify\t",
        "5.0000\t148.1667\t228.6000\t6\t[fsBold]\ttaLeftJustify\tNOTA N. 42",
        "16.0000\t7.6200\t198.1200\t10\t[]\ttaLeftJustify\tDestinatario: Jose"},
       10},
      {{"--section", "Rodap\xC3\xA9"},
       {"250.0000\t119.3800\t162.5600\t10\t[fsBold]\ttaLeftJustify\t'TOTAL'",
        "250.0000\t162.5600\t228.6000\t10\t[fsBold]\ttaRightJustify\ttotal"},
       2},
  };
  for (const auto& c : casos)
    [&] {
      std::vector<std::string> args = {"raw", Exemplo("nota-matricial.lo")};
      args.insert(args.end(), c.Opcoes.begin(), c.Opcoes.end());
      TResultadoCli r = RodaCli(args);
      ASSERT_EQ(r.Codigo, 0) << r.Erro;
      std::vector<std::string> linhas;
      std::istringstream s(r.Saida);
      for (std::string l; std::getline(s, l);) linhas.push_back(l);
      EXPECT_EQ(linhas.size(), c.Quantas);
      // The loop stops at the shorter list, so a count mismatch is reported by the size check
      // rather than by an out-of-range read.
      for (std::size_t i = 0; i < c.Linhas.size() && i < linhas.size(); ++i)
        EXPECT_EQ(linhas[i], c.Linhas[i]) << i;
    }();
}

TEST(RawCli, ErrorsAndMisuse) {
  // A graphic layout is an error, exit code 1, with a pointer to render and nothing on standard
  // output.
  TResultadoCli grafico = RodaCli({"raw", Exemplo("formulario.lo")});
  EXPECT_EQ(grafico.Codigo, 1);
  EXPECT_EQ(grafico.Erro,
            "raw lists the rows of character-grid layouts, and this layout is graphic: draw it "
            "with render\n");
  EXPECT_EQ(grafico.Saida, "");
  // The files "a.lo" and "b.lo" do not exist, yet each case still gets exit code 2, so the
  // arguments are checked before any file is read.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"raw"}, {"raw", "a.lo", "b.lo"}, {"raw", "a.lo", "--bogus"}}) {
    TResultadoCli r = RodaCli(args);
    EXPECT_EQ(r.Codigo, 2) << args.back();
    EXPECT_NE(r.Erro.find("usage: quadrel-cli raw IN"), std::string::npos) << r.Erro;
  }
}

}  // namespace
