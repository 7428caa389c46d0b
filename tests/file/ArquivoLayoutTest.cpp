/*
 * Tests that read layout text into component trees, write trees back and save them to disk.
 * AbreLayoutDeTexto parses a string under an optional owner; Le and Falha wrap it to get either
 * the tree or the ELeitura message. Arvore prints names and classes, and LayoutParaTexto must
 * return exactly the bytes that were read. The ArquivoEmDisco fixture gives each test a fresh
 * folder, where SalvaLayout and AbreLayout are checked for messages, permissions, leftovers, size
 * limits and interrupted writes. A last test compares the built example trees with the files kept
 * under examples.
 */
#include "file/ArquivoLayout.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "../comum/SistemaArquivos.h"
#include "ExemplosLayout.h"
#include "LinhasLayout.h"
#include "file/ArquivoSistema.h"
#include "file/TextoComponente.h"
#include "model/Layout.h"
#include "util/Erro.h"

namespace quadrel {
namespace {

namespace fs = std::filesystem;
using teste::Linhas;

const std::string kPrimeira = std::string(kPrimeiraLinhaLayout) + "\r\n";

std::string Arquivo(std::initializer_list<const char*> linhas) {
  return kPrimeira + Linhas(linhas);
}

// The file a layout with one section and one item gives once it has been opened and saved.
const std::string kRecibo = Arquivo({
                                "object Item_LO1: TloLayout",
                                "  Nome = 'Recibo'",
                                "  Tipo = trGrafico",
                                "  CodigosControle.Fonte5cpi = '27 80 18 14'",
                            }) +
                            teste::kCodigosControleDesde6cpi +
                            Linhas({
                                "  Papel = A4",
                                "  Orientacao = poRetrato",
                                "  PagAlturaMM = 296.999660000000000000",
                                "  PagLarguraMM = 209.999580000000000000",
                                "  object Item_LO2: TloSessao",
                                "    Nome = 'Cabe'#231'alho'",
                                "    object Item_LO3: TItemLayout",
                                "      Posicao.Top = 10.000000000000000000",
                                "      Posicao.Left = 20.000000000000000000",
                                "      Posicao.Bottom = 15.000000000000000000",
                                "      Posicao.Right = 80.000000000000000000",
                                "      Texto.AlinhamentoVertical = avCentro",
                                "      Texto.TextoVariavel = 'Total'",
                                "      Texto.Fonte.Charset = DEFAULT_CHARSET",
                                "      Texto.Fonte.Color = clWindowText",
                                "      Texto.Fonte.Height = -11",
                                "      Texto.Fonte.Name = 'MS Sans Serif'",
                                "      Texto.Fonte.Style = []",
                                "      Texto.CaracterInicial = 0",
                                "      Texto.WordWrap = False",
                                "      Texto.WordWrapCtrlEnter = False",
                                "      Texto.SaltoLinhaMM = 4.233300000000000000",
                                "    end",
                                "  end",
                                "end",
                            });

// No owner is given, so the caller owns the root through the unique_ptr; parse errors propagate as
// exceptions.
std::unique_ptr<TComponent> Le(const std::string& conteudo) {
  return std::unique_ptr<TComponent>(AbreLayoutDeTexto(conteudo, nullptr));
}

// Returns the ELeitura text, or "(no error)" when parsing succeeds, in which case the temporary
// unique_ptr frees the tree at once. Any other exception type escapes and fails the test.
std::string Falha(const std::string& conteudo) {
  try {
    Le(conteudo);
  } catch (const ELeitura& e) {
    return e.what();
  }
  return "(no error)";
}

// Name, class and children of every object, in pre-order.
std::string Arvore(const TComponent& c) {
  // Format "Name:Class(child child)", with leaves left bare; for example
  // "Item_LO1:TloLayout(Item_LO2:TloSessao)".
  std::string s = c.Name() + ":" + c.NomeClasse();
  if (c.ComponentCount() == 0) return s;
  s += "(";
  for (int i = 0; i < c.ComponentCount(); ++i) s += (i ? " " : "") + Arvore(*c.Components(i));
  return s + ")";
}

std::string LeArquivo(const fs::path& p) {
  // Binary mode keeps CRLF intact for the byte-for-byte comparisons.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AbreLayout, ExampleFileReadsAndWritesBackByteForByte) {
  TloLayout dono(nullptr);
  // With an owner the root belongs to dono and is freed with it, so no unique_ptr wraps it.
  TComponent* raiz = AbreLayoutDeTexto(kRecibo, &dono);
  ASSERT_NE(raiz, nullptr);
  EXPECT_EQ(raiz->Owner(), &dono);
  EXPECT_EQ(Arvore(*raiz), "Item_LO1:TloLayout(Item_LO2:TloSessao(Item_LO3:TItemLayout))");
  auto* l = dynamic_cast<TloLayout*>(raiz);
  ASSERT_NE(l, nullptr);
  // The literal is split so the hex escape cannot swallow the letters that follow, since a \x
  // escape consumes every hex digit after it.
  EXPECT_EQ(static_cast<TloSessao*>(l->Components(0))->Nome,
            "Cabe\xE7"
            "alho");
  // The tree written back must equal the input byte for byte, including the number formats and the
  // escaped name.
  EXPECT_EQ(LayoutParaTexto(*raiz), kRecibo);
}

TEST(AbreLayout, NamesObjectsInPreOrderWhateverTheHeadersSay) {
  // Object names and the class spelling in headers are ignored: classes match in any letter case,
  // and every object is renamed Item_LOn in pre-order. Text after the root's end is ignored too.
  const std::string arquivo = Arquivo({
      "object Qualquer: TloLayout",
      "  object tlosessao",
      "    object A: TItemLayout",
      "    end",
      "    object titemlayout",
      "      Tag = 1",
      "    end",
      "  end",
      "  object B: TLOSESSAO",
      "    object TItemLayout",
      "    end",
      "  end",
      "end",
      "lines after the root are ignored",
  });
  // Reading twice gives the same names, and ContadorNomes ends at 7 (six objects plus one) both
  // times, so numbering restarts for each read instead of carrying over.
  for (int vez = 0; vez < 2; ++vez) {
    auto raiz = Le(arquivo);
    ASSERT_TRUE(raiz);
    EXPECT_EQ(Arvore(*raiz),
              "Item_LO1:TloLayout(Item_LO2:TloSessao(Item_LO3:TItemLayout Item_LO4:TItemLayout) "
              "Item_LO5:TloSessao(Item_LO6:TItemLayout))");
    EXPECT_EQ(ContadorNomes, 7);
  }
}

TEST(AbreLayout, SplittingQuirks) {
  // An empty line among the property lines is harmless; a last "end" needs no line break.
  auto raiz =
      Le(kPrimeira + "object TloLayout\r\n\r\n  Tag = 5\r\n  object TloSessao\r\n  end\r\nend");
  ASSERT_TRUE(raiz);
  EXPECT_EQ(Arvore(*raiz), "Item_LO1:TloLayout(Item_LO2:TloSessao)");
  EXPECT_EQ(raiz->Tag, 5);
  // A line break of LF alone reads the same.
  raiz = Le(std::string(kPrimeiraLinhaLayout) + "\nobject TloLayout\n  Tag = 3\nend\n");
  ASSERT_TRUE(raiz);
  EXPECT_EQ(raiz->Tag, 3);
}

// A file cut anywhere before the root's "end" would otherwise open as a smaller layout, and the
// next save would make the loss permanent.
TEST(AbreLayout, CutFileNeverOpens) {
  const std::string fimDaRaiz = "\r\nend\r\n";
  // completo = size - 7 + 5 = size - 2, i.e. everything but the final CRLF. The loop tries every
  // prefix from just the first line up to one byte short of that.
  const std::size_t completo = kRecibo.size() - fimDaRaiz.size() + 5;  // "...\r\nend"
  for (std::size_t n = kPrimeira.size(); n < completo; ++n) {
    SCOPED_TRACE("cut at " + std::to_string(n) + " bytes");
    EXPECT_EQ(Falha(kRecibo.substr(0, n)),
              "O arquivo \"\" termina antes do fim do bloco do layout.");
  }
  EXPECT_TRUE(Le(kRecibo.substr(0, completo)));
  TloLayout dono(nullptr);
  // One byte short of completo cuts the root's end; the check on dono after the throw shows that
  // none of the built children stay attached to it.
  EXPECT_THROW(AbreLayoutDeTexto(kRecibo.substr(0, completo - 1), &dono, "r.lo"), ELeitura);
  EXPECT_EQ(dono.ComponentCount(), 0) << "nothing that was built is kept";
}

TEST(AbreLayout, FailureMessages) {
  // Each case is the reason, the input and the exact ELeitura text; line numbers count the first
  // line as 1.
  struct {
    const char* Porque;
    std::string Conteudo;
    const char* Mensagem;
  } casos[] = {
      {"first line with a trailing space",
       std::string(kPrimeiraLinhaLayout) + " \r\nobject TloLayout\r\nend",
       "Este n\xE3o \xE9 um arquivo de layout v\xE1lido."},
      {"byte-order mark", "\xEF\xBB\xBF" + kRecibo,
       "Este n\xE3o \xE9 um arquivo de layout v\xE1lido."},
      {"empty file", "", "Este n\xE3o \xE9 um arquivo de layout v\xE1lido."},
      {"header with a trailing space", Arquivo({"object TloLayout ", "end"}),
       "Class TloLayout not found"},
      {"unknown class", Arquivo({"object X: TloPagina", "end"}), "Class TloPagina not found"},
      // Syntax errors name their line in the file (the first line is line 1).
      {"syntax error before the class", Arquivo({"object TloPagina", "  Tag 1", "end"}),
       "''='' expected on line 3"},
      {"empty line before the root's header", Arquivo({"", "object TloLayout", "end"}),
       "OBJECT expected on line 2"},
      {"empty line after a nested block",
       Arquivo({"object TloLayout", "  object TloSessao", "  end", "", "end"}),
       "OBJECT expected on line 5"},
      {"property line after a nested block",
       Arquivo({"object TloLayout", "  object TloSessao", "  end", "  Tag = 1", "end"}),
       "OBJECT expected on line 5"},
      // Keywords the splitter does not take (other letter case, a tab) would let the block
      // parser nest objects or end a block early.
      {"capital Object among the property lines",
       Arquivo({"object TloLayout", "  Object TloSessao", "  end", "end"}),
       "END expected on line 3"},
      {"capital Object after a nested block",
       Arquivo({"object TloLayout", "  object TloSessao", "    object TItemLayout", "    end",
                "    Object TItemLayout", "    end", "  end", "end"}),
       "OBJECT expected on line 6"},
      {"End in an item",
       Arquivo({"object TloLayout", "  object TloSessao", "    object TItemLayout", "      Tag = 1",
                "      End", "      Tag = 2", "    end", "  end", "end"}),
       "Identifier expected on line 6"},
      {"tab before object",
       Arquivo({"object TloLayout", "  object TloSessao", "\tobject TItemLayout", "    end",
                "  end", "end"}),
       "END expected on line 4"},
      {"end followed by more on its line",
       Arquivo({"object TloLayout", "  object TloSessao", "  endereco = 1", "  end", "end"}),
       "END expected on line 4"},
      {"bad property in an item",
       Arquivo({"object TloLayout", "  object TloSessao", "    object TItemLayout",
                "      Posicao.Topo = 1", "    end", "  end", "end"}),
       "Error reading TItemLayout.Posicao.Topo: Property Topo does not exist"},
  };
  for (const auto& c : casos) EXPECT_EQ(Falha(c.Conteudo), c.Mensagem) << c.Porque;
}

TEST(AbreLayout, FailedReadLeavesTheOwnerAsItWas) {
  // The failure comes in the second item, after the section and the first item were already built
  // under dono.
  TloLayout dono(nullptr);
  const std::string arquivo =
      Arquivo({"object TloLayout", "  object TloSessao", "    object TItemLayout", "    end",
               "    object TItemLayout", "      Tag = x", "    end", "  end", "end"});
  EXPECT_THROW(AbreLayoutDeTexto(arquivo, &dono), ELeitura);
  EXPECT_EQ(dono.ComponentCount(), 0);
  // Without an owner the partial tree is freed too (the sanitizer build checks for leaks).
  EXPECT_THROW(AbreLayoutDeTexto(arquivo, nullptr), ELeitura);
}

TEST(AbreLayout, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  std::string arquivo = kPrimeira;
  for (int i = 0; i < 100000; ++i) arquivo += "object TloSessao\r\n";
  EXPECT_EQ(Falha(arquivo), "Objects nested too deeply on line 66");
}

class ArquivoEmDisco : public ::testing::Test {
 protected:
  fs::path FPasta;
  void SetUp() override {
    // The pid and test name keep concurrent processes and tests apart, and remove_all first clears
    // whatever a previous run left.
    FPasta = fs::temp_directory_path() /
             ("quadrel-file-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FPasta);
    fs::create_directories(FPasta);
  }
  void TearDown() override { fs::remove_all(FPasta); }
  // Counts folder entries; 1 after a save means no temporary file remained next to the target.
  int Arquivos() const {
    return static_cast<int>(
        std::distance(fs::directory_iterator(FPasta), fs::directory_iterator()));
  }
};

TEST_F(ArquivoEmDisco, SaveReplacesTheFileAndKeepsItsPermissions) {
  const fs::path alvo = FPasta / "recibo.lo";
  { std::ofstream(alvo) << "old"; }
  // Mode 0640 is set before saving so that the save can be seen to carry it over to the replaced
  // file.
  fs::permissions(alvo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  auto raiz = Le(kRecibo);
  SalvaLayout(alvo.string(), *raiz);
  EXPECT_EQ(LeArquivo(alvo), kRecibo);
  EXPECT_EQ(fs::status(alvo).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Arquivos(), 1) << "no temporary file is left behind";
  std::unique_ptr<TComponent> lido(AbreLayout(alvo.string(), nullptr));
  ASSERT_TRUE(lido);
  EXPECT_EQ(LayoutParaTexto(*lido), kRecibo);
}

TEST_F(ArquivoEmDisco, FailedWriteLeavesThePreviousFileIntact) {
  const fs::path alvo = FPasta / "grande.lo";
  { std::ofstream(alvo) << "previous contents"; }
  TloLayout l(nullptr);
  l.Nome = std::string(100000, 'x');
  std::string erro;
  {
    // While this object lives, writing the 100000-byte Nome fails with "File too large"; the inner
    // block ends it before the checks.
    teste::TLimiteTamanho limite(4096);
    try {
      SalvaLayout(alvo.string(), l);
    } catch (const EArquivo& e) {
      erro = e.what();
    }
  }
  EXPECT_EQ(erro, "Cannot write file \"" + alvo.string() + "\". File too large");
  EXPECT_EQ(LeArquivo(alvo), "previous contents");
  EXPECT_EQ(Arquivos(), 1) << "no temporary file is left behind";
}

TEST(SalvaLayoutDiscoCheio, FailsWithTheReasonAndKeepsThePreviousFile) {
  teste::TDiscoPequeno disco("16k");
  // The test is skipped, with the reason, when the small disk cannot be set up here.
  if (!disco.Pronto()) GTEST_SKIP() << disco.Motivo();
  const std::string alvo = disco.Caminho("r.lo");
  { std::ofstream(alvo) << "previous contents"; }
  TloLayout l(nullptr);
  l.Nome = std::string(100000, 'x');
  try {
    SalvaLayout(alvo, l);
    ADD_FAILURE() << "a full disk reported success";
  } catch (const EArquivo& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write file \"" + alvo + "\". No space left on device");
  }
  EXPECT_EQ(LeArquivo(alvo), "previous contents");
  EXPECT_EQ(disco.Entradas(), 1);
}

// A write killed before it is confirmed leaves the folder as it was: the data went to an
// unnamed file that dies with the process.
TEST_F(ArquivoEmDisco, KilledWriteLeavesNothingBehind) {
  const fs::path alvo = FPasta / "r.lo";
  { std::ofstream(alvo) << "previous contents"; }
  // In the child, TGravacaoAtomica writes 1 MiB and is killed by SIGKILL before any confirmation,
  // so it never reaches the code after the if. The parent waits for it.
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    TGravacaoAtomica g(alvo.string());
    g.Escreve(std::string(1 << 20, 'x'));
    ::kill(::getpid(), SIGKILL);
  }
  int estado = 0;
  ::waitpid(filho, &estado, 0);
  // This confirms the child died by the signal rather than by exiting early, for instance on a
  // failed check.
  EXPECT_TRUE(WIFSIGNALED(estado));
  EXPECT_EQ(LeArquivo(alvo), "previous contents");
  EXPECT_EQ(Arquivos(), 1);
}

// A read-only target stays as it is, also for root, who may write anywhere.
TEST_F(ArquivoEmDisco, ReadOnlyTargetIsRefused) {
  const fs::path alvo = FPasta / "protegido.lo";
  { std::ofstream(alvo) << "previous contents"; }
  // Mode 0444; the refusal is reported as "Cannot create file" even though the file exists.
  fs::permissions(alvo, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  TloLayout l(nullptr);
  try {
    SalvaLayout(alvo.string(), l);
    ADD_FAILURE();
  } catch (const EArquivo& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + alvo.string() + "\". Permission denied");
  }
  EXPECT_EQ(LeArquivo(alvo), "previous contents");
  EXPECT_EQ(Arquivos(), 1);
}

TEST_F(ArquivoEmDisco, ControlCharactersInNamesAreEscaped) {
  // A newline, a tab and the escape byte in the name come back in messages as \n, \t and \x1B. The
  // file holds only the first line, so it opens far enough to fail as cut short.
  const fs::path alvo = FPasta / "linha\nnova\t\x1b.lo";
  const std::string mostrado = (FPasta / "linha\\nnova\\t\\x1B.lo").string();
  { std::ofstream(alvo, std::ios::binary) << kPrimeira; }
  try {
    AbreLayout(alvo.string(), nullptr);
    ADD_FAILURE();
  } catch (const ELeitura& e) {
    EXPECT_EQ(std::string(e.what()),
              "O arquivo \"" + mostrado + "\" termina antes do fim do bloco do layout.");
  }
  try {
    // A missing file whose name holds a newline is escaped the same way in the open error.
    AbreLayout((FPasta / "nada\n.lo").string(), nullptr);
    ADD_FAILURE();
  } catch (const EArquivo& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + (FPasta / "nada\\n.lo").string() +
                                         "\". No such file or directory");
  }
}

// A file past the size limit is refused before it is read (a sparse file costs no disk).
TEST_F(ArquivoEmDisco, FileBeyondTheSizeLimitIsRefused) {
  const fs::path alvo = FPasta / "enorme.lo";
  { std::ofstream(alvo, std::ios::binary) << kPrimeira; }
  // resize_file makes the file one byte past the limit without writing its contents.
  fs::resize_file(alvo, kTamanhoMaximoArquivo + 1);
  try {
    AbreLayout(alvo.string(), nullptr);
    ADD_FAILURE();
  } catch (const EArquivo& e) {
    EXPECT_EQ(std::string(e.what()),
              "O arquivo \"" + alvo.string() + "\" passa do tamanho m\xE1ximo de 1 GiB.");
  }
}

TEST_F(ArquivoEmDisco, SystemErrorsNameTheFile) {
  TloLayout l(nullptr);
  const std::string semPasta = (FPasta / "nada" / "x.lo").string();
  try {
    SalvaLayout(semPasta, l);
    ADD_FAILURE();
  } catch (const EArquivo& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot create file \"" + semPasta + "\". No such file or directory");
  }
  try {
    AbreLayout(semPasta, nullptr);
    ADD_FAILURE();
  } catch (const EArquivo& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot open file \"" + semPasta + "\". No such file or directory");
  }
  // A folder in the target's place is not replaced.
  fs::create_directory(FPasta / "pasta.lo");
  // Saving over a folder throws, the folder stays, and it is the folder's only entry.
  EXPECT_THROW(SalvaLayout((FPasta / "pasta.lo").string(), l), EArquivo);
  EXPECT_TRUE(fs::is_directory(FPasta / "pasta.lo"));
  EXPECT_EQ(Arquivos(), 1);
}

// A stream that never ends (a FIFO fed forever) is refused once it passes the size limit,
// instead of growing memory without bound.
TEST_F(ArquivoEmDisco, EndlessStreamWithTheRightFirstLineStopsAtTheSizeLimit) {
  const fs::path fifo = FPasta / "sem-fim.lo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // With SIGPIPE ignored, write returns an error once the reader closes, which ends the feeder
  // loop instead of killing the process; the old handler is restored after join.
  auto sinal = ::signal(SIGPIPE, SIG_IGN);
  std::thread alimenta([&] {
    // open blocks until AbreLayout opens the FIFO for reading.
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    if (fd < 0) return;
    // The first 1 MiB chunk starts with a valid first line and root header padded with x; later
    // chunks are all x. About 1024 chunks reach the 1 GiB limit.
    std::string pedaco = kPrimeira + "object TloLayout\r\n";
    pedaco.resize(1 << 20, 'x');
    while (::write(fd, pedaco.data(), pedaco.size()) > 0) pedaco.assign(1 << 20, 'x');
    ::close(fd);
  });
  std::string erro;
  try {
    AbreLayout(fifo.string(), nullptr);
  } catch (const EArquivo& e) {
    erro = e.what();
  }
  alimenta.join();
  ::signal(SIGPIPE, sinal);
  EXPECT_EQ(erro, "O arquivo \"" + fifo.string() + "\" passa do tamanho m\xE1ximo de 1 GiB.");
}

// The first line is checked as soon as it has arrived, so an endless or huge stream that is not
// a layout is refused at once instead of being read whole into memory.
TEST_F(ArquivoEmDisco, EndlessStreamIsRefusedByItsFirstLine) {
  const std::string invalido = "Este n\xE3o \xE9 um arquivo de layout v\xE1lido.";
  try {
    // /dev/zero never yields a valid first line, so it is refused without waiting for an end.
    AbreLayout("/dev/zero", nullptr);
    ADD_FAILURE();
  } catch (const ELeitura& e) {
    EXPECT_EQ(e.what(), invalido);
  }
  // First lines that are right, or nearly right, in a file on disk.
  const fs::path alvo = FPasta / "inicio.lo";
  const std::string primeira(kPrimeiraLinhaLayout);
  struct {
    std::string Conteudo;
    bool Valido;
  } casos[] = {
      {primeira, true},
      {primeira + "\n", true},
      {primeira + "\r\n", true},
      {primeira + "\r", false},
      {primeira + "\r\r\n", false},
      {primeira + " \n", false},
      {primeira.substr(0, 18), false},
  };
  for (const auto& c : casos) {
    { std::ofstream(alvo, std::ios::binary) << c.Conteudo; }
    // A right first line alone is a file cut short; a wrong one is no layout at all.
    bool valido = true;
    try {
      std::unique_ptr<TComponent> raiz(AbreLayout(alvo.string(), nullptr));
    } catch (const ELeitura& e) {
      valido = e.what() != invalido;
    }
    EXPECT_EQ(valido, c.Valido) << c.Conteudo.size() << " bytes";
  }
}

TEST_F(ArquivoEmDisco, IncompleteFileFailsToOpen) {
  const fs::path alvo = FPasta / "curto.lo";
  { std::ofstream(alvo, std::ios::binary) << kPrimeira; }
  try {
    // dono lives inside the try, so it is destroyed while the exception leaves the block.
    TloLayout dono(nullptr);
    AbreLayout(alvo.string(), &dono);
    ADD_FAILURE();
  } catch (const ELeitura& e) {
    EXPECT_EQ(std::string(e.what()),
              "O arquivo \"" + alvo.string() + "\" termina antes do fim do bloco do layout.");
  }
}

// The examples are built here; QUADREL_REGENERA_EXEMPLOS=1 rewrites them after a deliberate
// change of the trees.
TEST(Exemplos, WrittenTreesMatchTheCommittedFilesAndReadBackUnchanged) {
  // When set, each example file is rewritten before the comparison; the read-back and ASCII checks
  // still run.
  const bool regenera = std::getenv("QUADREL_REGENERA_EXEMPLOS") != nullptr;
  for (const auto& ex : exemplos::Todos())
    [&] {
      SCOPED_TRACE(ex.Arquivo);
      const fs::path arquivo = fs::path(QUADREL_SOURCE_DIR) / "examples" / ex.Arquivo;
      auto arvore = ex.Constroi();
      if (regenera) SalvaLayout(arquivo.string(), *arvore);
      const std::string gravado = LeArquivo(arquivo);
      EXPECT_EQ(LayoutParaTexto(*arvore), gravado) << ex.Arquivo;
      std::unique_ptr<TComponent> lido(AbreLayout(arquivo.string(), nullptr));
      ASSERT_TRUE(lido) << ex.Arquivo;
      EXPECT_EQ(LayoutParaTexto(*lido), gravado) << ex.Arquivo;
      // Only a tab and the bytes 0x80 and 0xFF are searched for.
      EXPECT_EQ(gravado.find_first_of("\t\x80\xFF"), std::string::npos) << "plain ASCII";
    }();
}

}  // namespace
}  // namespace quadrel
