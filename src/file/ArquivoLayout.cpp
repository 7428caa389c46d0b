#include "file/ArquivoLayout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "file/ArquivoSistema.h"
#include "file/LeitorBloco.h"
#include "file/NomesSemCaixa.h"
#include "file/TextoComponente.h"
#include "model/Layout.h"
#include "util/Erro.h"
#include "util/Texto.h"
#include "util/Win1252.h"

namespace quadrel {

const std::string_view kPrimeiraLinhaLayout{"\x01\x02tamborel-layout\x02\x01", 19};

std::int32_t ContadorNomes = 0;

namespace {

constexpr const char* kMensagemArquivoInvalido = "Este n\xE3o \xE9 um arquivo de layout v\xE1lido.";

// Sections hold items and layouts hold sections; nothing this system writes goes deeper than
// three levels, and the bound keeps a hostile file from exhausting the stack.
constexpr int kProfundidadeMaxima = 64;

constexpr std::size_t kPedacoGravacao = 1 << 20;

// The text of a tree, handed to the file in pieces so a large layout never sits whole in memory.
struct TSaidaLayout {
  std::string Texto;
  TGravacaoAtomica* Arquivo = nullptr;
  void Descarrega() {
    if (Arquivo == nullptr || Texto.size() < kPedacoGravacao) return;
    Arquivo->Escreve(Texto);
    Texto.clear();
  }
};

void EscreveObjeto(TSaidaLayout& s, const TComponent& objeto, int profundidade) {
  std::string& saida = s.Texto;
  AcrescentaBloco(saida, objeto, 2 * profundidade);
  // The block ends with "end"; the owned blocks go in front of it.
  const std::size_t recuo = static_cast<std::size_t>(2 * profundidade);
  saida.resize(saida.size() - recuo - 5);
  for (int i = 0; i < objeto.ComponentCount(); ++i) {
    EscreveObjeto(s, *objeto.Components(i), profundidade + 1);
    s.Descarrega();
  }
  saida.append(recuo, ' ');
  saida += "end\r\n";
}

TComponent* CriaPelaClasse(std::string_view cabecalho, TComponent* dono) {
  if (TerminaComNome(cabecalho, "TLOLAYOUT")) return new TloLayout(dono);
  if (TerminaComNome(cabecalho, "TLOSESSAO")) return new TloSessao(dono);
  if (TerminaComNome(cabecalho, "TITEMLAYOUT")) return new TItemLayout(dono);
  return nullptr;
}

// The one message for a file that ends inside a block: nothing cut short ever opens.
std::string MensagemFimAntesDoBloco(std::string_view nomeArquivo) {
  return "O arquivo \"" + NomeEmMensagem(nomeArquivo) +
         "\" termina antes do fim do bloco do layout.";
}

class TLeitorLayout {
 public:
  TLeitorLayout(std::string_view dados, TComponent* dono, std::string_view nome)
      : FDados(dados), FDono(dono), FNome(nome) {}

  TComponent* Le() {
    if (LeLinha() != kPrimeiraLinhaLayout) throw ELeitura(kMensagemArquivoInvalido);
    std::string_view cabecalho = LeLinha();
    ContadorNomes = 1;
    TComponent* raiz = nullptr;
    try {
      raiz = LeBlocoObjeto(cabecalho, FDono, 0);
    } catch (...) {
      for (auto it = FNoTopo.rbegin(); it != FNoTopo.rend(); ++it) delete *it;
      throw;
    }
    return raiz;
  }

 private:
  std::string_view FDados;
  std::size_t FPos = 0;
  int FNumeroLinha = 0;
  TComponent* FDono;
  std::string_view FNome;
  std::vector<TComponent*> FNoTopo;  // objects created with the caller's owner

  bool Fim() const { return FPos >= FDados.size(); }

  // Up to the next LF; a CR just before it is dropped. At the end of the data: an empty line.
  std::string_view LeLinha() {
    ++FNumeroLinha;
    if (Fim()) return {};
    std::size_t lf = FDados.find('\n', FPos);
    std::size_t fim = lf == std::string_view::npos ? FDados.size() : lf;
    std::string_view linha = FDados.substr(FPos, fim - FPos);
    if (lf != std::string_view::npos && !linha.empty() && linha.back() == '\r')
      linha.remove_suffix(1);
    FPos = lf == std::string_view::npos ? FDados.size() : lf + 1;
    return linha;
  }

  static std::string_view Aparada(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
  }

  static bool SoBrancos(std::string_view s) {
    for (char c : s)
      if (static_cast<unsigned char>(c) > 32) return false;
    return true;
  }

  // Creates the object of a block as soon as its own lines end, so objects are numbered in
  // pre-order and nested blocks find their owner. The block's lines stay in the file's bytes;
  // only the header is rewritten, without the name the file gave.
  TComponent* LeBlocoObjeto(std::string_view cabecalho, TComponent* dono, int profundidade) {
    const int linhaCabecalho = FNumeroLinha;
    std::string cabecalhoSemNome;
    std::size_t dois = cabecalho.find(':');
    if (dois != std::string_view::npos) {
      cabecalhoSemNome = "object ";
      cabecalhoSemNome += cabecalho.substr(dois + 1);
    } else {
      cabecalhoSemNome = cabecalho;
    }
    std::size_t inicioCorpo = FPos;
    bool pendente = true;       // lines gathered for a block not yet built
    bool semCabecalho = false;  // gathered after a nested block: no header line of its own
    int linhaSemCabecalho = 0;
    TComponent* atual = nullptr;
    TComponent* resultado = nullptr;
    for (;;) {
      const std::size_t inicioLinha = FPos;
      std::string_view linha = LeLinha();
      std::string_view t = Aparada(linha);
      const bool fimBloco = t.substr(0, 3) == "end";
      const bool objeto = t.substr(0, 7) == "object ";
      if ((fimBloco || objeto) && pendente) {
        TBlocoLido lido =
            semCabecalho ? LeBlocoDoArquivo({}, {}, linhaSemCabecalho)
                         : LeBlocoDoArquivo(cabecalhoSemNome,
                                            FDados.substr(inicioCorpo, inicioLinha - inicioCorpo),
                                            linhaCabecalho);
        atual = CriaPelaClasse(cabecalho, dono);
        if (atual == nullptr) throw ELeitura("Class " + lido.Classe + " not found");
        if (dono == FDono) FNoTopo.push_back(atual);
        AplicaBloco(std::move(lido), *atual);
        atual->SetName("Item_LO" + std::to_string(ContadorNomes));
        ++ContadorNomes;
        resultado = atual;
        pendente = false;
      }
      if (fimBloco) {
        // "endereco = 1" would end the block for the splitter and be a property for the parser.
        if (!SoBrancos(t.substr(3)))
          throw ELeitura("END expected on line " + std::to_string(FNumeroLinha));
        break;
      }
      if (Fim()) throw ELeitura(MensagemFimAntesDoBloco(FNome));
      if (objeto) {
        if (profundidade + 1 >= kProfundidadeMaxima)
          throw ELeitura("Objects nested too deeply on line " + std::to_string(FNumeroLinha));
        LeBlocoObjeto(linha, atual, profundidade + 1);
      } else if (!pendente) {
        pendente = true;
        semCabecalho = true;
        linhaSemCabecalho = FNumeroLinha;
      }
    }
    return resultado;
  }
};

}  // namespace

std::string LayoutParaTexto(const TComponent& raiz) {
  TSaidaLayout s;
  s.Texto = kPrimeiraLinhaLayout;
  s.Texto += "\r\n";
  EscreveObjeto(s, raiz, 0);
  return std::move(s.Texto);
}

void SalvaLayout(const std::string& caminho, const TComponent& raiz) {
  TGravacaoAtomica arquivo(caminho);
  TSaidaLayout s;
  s.Arquivo = &arquivo;
  s.Texto.reserve(kPedacoGravacao + 65536);
  s.Texto = kPrimeiraLinhaLayout;
  s.Texto += "\r\n";
  EscreveObjeto(s, raiz, 0);
  arquivo.Escreve(s.Texto);
  arquivo.Confirma();
}

TComponent* AbreLayoutDeTexto(std::string_view conteudo, TComponent* dono,
                              std::string_view nomeArquivo) {
  return TLeitorLayout(conteudo, dono, nomeArquivo).Le();
}

namespace {
// The verdict the reader gives on its first line, taken from the first bytes alone: the 19
// bytes, then the end of the data, LF or CR LF.
void ConferePrimeiraLinha(std::string_view inicio) {
  const std::size_t n = kPrimeiraLinhaLayout.size();
  const std::string_view resto = inicio.substr(std::min(n, inicio.size()));
  if (inicio.substr(0, n) != kPrimeiraLinhaLayout ||
      !(resto.empty() || resto[0] == '\n' || resto.substr(0, 2) == "\r\n"))
    throw ELeitura(kMensagemArquivoInvalido);
}
}  // namespace

TComponent* AbreLayout(const std::string& caminho, TComponent* dono) {
  return AbreLayoutDeTexto(
      LeArquivoInteiro(caminho, kPrimeiraLinhaLayout.size() + 2, ConferePrimeiraLinha), dono,
      caminho);
}

std::unique_ptr<TComponent> AbreLayoutCompleto(const std::string& caminho) {
  return std::unique_ptr<TComponent>(AbreLayout(caminho, nullptr));
}

std::unique_ptr<TloLayout> AbreLayoutRaiz(const std::string& caminho) {
  std::unique_ptr<TComponent> raiz = AbreLayoutCompleto(caminho);
  if (dynamic_cast<TloLayout*>(raiz.get()) == nullptr) throw ELeitura(kMensagemArquivoInvalido);
  return std::unique_ptr<TloLayout>(static_cast<TloLayout*>(raiz.release()));
}

}  // namespace quadrel
