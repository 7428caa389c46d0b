#include "file/LeitorBloco.h"

#include <charconv>
#include <limits>
#include <utility>

#include "file/NomesSemCaixa.h"
#include "util/Erro.h"
#include "util/Texto.h"
#include "util/Win1252.h"

namespace quadrel {

namespace {

enum class TToken : std::uint8_t {
  tkFim,
  tkSimbolo,
  tkInteiro,
  tkFlutuante,
  tkString,
  tkCaractere
};

// Lists inside lists never hold anything this system writes; the bound keeps hostile input from
// exhausting the stack.
constexpr int kProfundidadeListas = 32;

bool EhLetra(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool EhDigito(char c) {
  return c >= '0' && c <= '9';
}
bool EhHexa(char c) {
  return EhDigito(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// "-12.340000000000000000", as the writer puts every floating-point value: read exactly without
// the general conversion when its digits, without trailing zeros, fit 19 places. Both the digits
// and the power of ten are then exact long doubles, so their quotient is the correctly rounded
// value the general conversion gives too.
bool DecimalCurto(std::string_view t, long double& v) {
  std::size_t i = 0;
  const bool negativo = !t.empty() && t[0] == '-';
  if (negativo) ++i;
  const std::size_t ponto = t.find('.', i);
  if (ponto == std::string_view::npos || ponto == i || ponto + 1 == t.size()) return false;
  std::size_t fim = t.size();
  while (fim > ponto + 1 && t[fim - 1] == '0') --fim;
  // Powers of ten are exact long doubles up to 10^27.
  if (fim - ponto - 1 > 27) return false;
  std::uint64_t digitos = 0;
  int quantos = 0;
  for (std::size_t k = i; k < fim; ++k) {
    if (k == ponto) continue;
    if (!EhDigito(t[k])) return false;
    if (digitos != 0 || t[k] != '0') ++quantos;
    if (quantos > 19) return false;
    digitos = digitos * 10 + static_cast<std::uint64_t>(t[k] - '0');
  }
  long double potencia = 1;
  for (std::size_t k = ponto + 1; k < fim; ++k) potencia *= 10;
  v = static_cast<long double>(digitos) / potencia;
  if (negativo) v = -v;
  return true;
}

class TAnalisador {
 public:
  explicit TAnalisador(std::string_view t) : FTexto(t) { Avanca(); }
  // The header and the rest of a block from the file; the end of the rest closes the block.
  TAnalisador(std::string_view cabecalho, std::string_view corpo, int linhaCabecalho)
      : FTexto(cabecalho),
        FCorpo(corpo),
        FDoArquivo(true),
        FPrimeiraLinha(linhaCabecalho),
        FLinha(linhaCabecalho) {
    Avanca();
  }

  TBlocoLido LeBloco() {
    TBlocoLido b;
    b.Propriedades.reserve(16);  // an item's usual lines, without regrowing
    // A block that does not open with the keyword is wrong at its header, even when blank lines
    // come first; from the file, the keyword must be on the header line the splitter saw.
    if (!EhSimbolo("OBJECT") || FNoCorpo)
      throw ELeitura("OBJECT expected on line " + std::to_string(FPrimeiraLinha));
    Avanca();
    ExigeSimbolo();
    b.Classe = FValor;
    Avanca();
    if (EhCaractere(':')) {
      Avanca();
      ExigeSimbolo();
      b.Nome = b.Classe;
      b.Classe = FValor;
      Avanca();
    }
    for (;;) {
      if (FDoArquivo && FToken == TToken::tkFim) break;
      if (EhSimbolo("END")) {
        // An "end" the splitter did not take for one would cut the object short.
        if (FDoArquivo) ErroLinha("Identifier expected");
        break;
      }
      if (EhSimbolo("OBJECT")) ErroLinha("END expected");
      b.Propriedades.push_back(LePropriedade());
    }
    return b;
  }

 private:
  std::string_view FTexto;
  std::string_view FCorpo;  // from the file: read after the header
  bool FDoArquivo = false;
  bool FNoCorpo = false;
  int FPrimeiraLinha = 1;
  std::size_t FPos = 0;
  int FLinha = 1;
  TToken FToken = TToken::tkFim;
  int FLinhaToken = 1;
  std::string FValor;  // symbol text, number text, or the string in Windows-1252
  char FCaractere = 0;

  [[noreturn]] void ErroLinha(const std::string& msg) const {
    throw ELeitura(msg + " on line " + std::to_string(FLinhaToken));
  }

  bool EhSimbolo(std::string_view palavra) const {
    return FToken == TToken::tkSimbolo && MesmoNomeAscii(FValor, palavra);
  }
  bool EhCaractere(char c) const { return FToken == TToken::tkCaractere && FCaractere == c; }
  void ExigeSimbolo() const {
    if (FToken != TToken::tkSimbolo) ErroLinha("Identifier expected");
  }
  void ExigeCaractere(char c) const {
    if (!EhCaractere(c)) ErroLinha(std::string("''") + c + "'' expected");
  }

  char Atual() const { return FPos < FTexto.size() ? FTexto[FPos] : '\0'; }
  bool NoFim() const { return FPos >= FTexto.size(); }

  void Avanca() {
    for (;;) {
      while (!NoFim() && static_cast<unsigned char>(FTexto[FPos]) <= 32) {
        if (FTexto[FPos] == '\n') ++FLinha;
        ++FPos;
      }
      // The header line's break lies between the two texts; no token spans a line break.
      if (!NoFim() || !FDoArquivo || FNoCorpo) break;
      FTexto = FCorpo;
      FPos = 0;
      FNoCorpo = true;
      ++FLinha;
    }
    FLinhaToken = FLinha;
    FValor.clear();
    if (NoFim()) {
      FToken = TToken::tkFim;
      return;
    }
    char c = FTexto[FPos];
    std::size_t ini = FPos;
    if (EhLetra(c)) {
      while (!NoFim() && (EhLetra(Atual()) || EhDigito(Atual()))) ++FPos;
      FToken = TToken::tkSimbolo;
      FValor.assign(FTexto.substr(ini, FPos - ini));
    } else if (c == '#' || c == '\'') {
      LeString();
    } else if (c == '$') {
      ++FPos;
      while (!NoFim() && EhHexa(Atual())) ++FPos;
      FToken = TToken::tkInteiro;
      FValor.assign(FTexto.substr(ini, FPos - ini));
    } else if (c == '-' || EhDigito(c)) {
      ++FPos;
      while (!NoFim() && EhDigito(Atual())) ++FPos;
      FToken = TToken::tkInteiro;
      while (!NoFim() && (EhDigito(Atual()) || Atual() == '.' || Atual() == 'e' || Atual() == 'E' ||
                          Atual() == '+' || Atual() == '-')) {
        ++FPos;
        FToken = TToken::tkFlutuante;
      }
      FValor.assign(FTexto.substr(ini, FPos - ini));
    } else {
      ++FPos;
      FToken = TToken::tkCaractere;
      FCaractere = c;
    }
  }

  // Walks the string token at FPos: each "#n" piece goes to codigo(n), each quoted run (a
  // doubled apostrophe being a run of one) to citado(run).
  template <class FCodigo, class FCitado>
  void PercorreString(FCodigo&& codigo, FCitado&& citado) {
    for (;;) {
      if (Atual() == '#') {
        ++FPos;
        std::uint32_t n = 0;
        while (!NoFim() && EhDigito(Atual())) {
          n = n > 0x10FFFFu ? n : n * 10 + static_cast<std::uint32_t>(Atual() - '0');
          ++FPos;
        }
        codigo(n);
      } else if (Atual() == '\'') {
        ++FPos;
        for (;;) {
          std::size_t fim = FPos;
          while (fim < FTexto.size() && FTexto[fim] != '\'' && FTexto[fim] != '\n' &&
                 FTexto[fim] != '\r')
            ++fim;
          if (fim == FTexto.size() || FTexto[fim] != '\'') {
            FPos = fim;
            ErroLinha("Invalid string constant");
          }
          citado(FTexto.substr(FPos, fim - FPos));
          FPos = fim + 1;
          if (Atual() != '\'') break;
          citado(FTexto.substr(FPos, 1));
          ++FPos;
        }
      } else {
        return;
      }
    }
  }

  // Quoted pieces are bytes of the code page unless a "#n" above 127 makes the whole token
  // Unicode, in which case a quoted byte stands for the code point of its own number. A first
  // pass finds which and how long, so a long string is built in place without a copy per piece.
  void LeString() {
    const std::size_t inicio = FPos;
    bool unicode = false;
    std::size_t tamanho = 0;
    PercorreString(
        [&](std::uint32_t n) {
          unicode = unicode || n > 127;
          ++tamanho;
        },
        [&](std::string_view run) { tamanho += run.size(); });
    FPos = inicio;
    FToken = TToken::tkString;
    FValor.reserve(tamanho);
    auto acrescenta = [&](std::uint32_t codigo) {
      const int b = UnicodeParaWin1252(codigo);
      FValor += b < 0 ? '?' : static_cast<char>(b);
    };
    PercorreString(acrescenta, [&](std::string_view run) {
      if (!unicode) {
        FValor.append(run);
        return;
      }
      for (char c : run) acrescenta(static_cast<unsigned char>(c));
    });
  }

  TLinhaBloco LePropriedade() {
    TLinhaBloco l;
    ExigeSimbolo();
    l.Linha = FLinhaToken;
    l.Caminho.reserve(32);  // paths run up to "Texto.Fonte.Style": one allocation
    l.Caminho = FValor;
    Avanca();
    while (EhCaractere('.')) {
      Avanca();
      ExigeSimbolo();
      l.Caminho += '.';
      l.Caminho += FValor;
      Avanca();
    }
    ExigeCaractere('=');
    Avanca();
    l.Valor = LeValor(0);
    return l;
  }

  TValorBloco LeValor(int profundidade) {
    TValorBloco v;
    switch (FToken) {
      case TToken::tkSimbolo:
        v.Tipo = TValorBloco::vbIdentificador;
        v.Texto = FValor;
        break;
      case TToken::tkInteiro:
        v.Tipo = TValorBloco::vbInteiro;
        v.Inteiro = ConverteInteiro();
        break;
      case TToken::tkFlutuante:
        v.Tipo = TValorBloco::vbFlutuante;
        v.Flutuante = ConverteFlutuante();
        break;
      case TToken::tkString:
        v.Tipo = TValorBloco::vbString;
        for (;;) {
          if (v.Texto.empty())
            v.Texto = std::move(FValor);
          else
            v.Texto += FValor;
          Avanca();
          if (!EhCaractere('+')) return v;
          Avanca();
          if (FToken != TToken::tkString) ErroLinha("String expected");
        }
      case TToken::tkCaractere:
        if (FCaractere == '[') {
          v.Tipo = TValorBloco::vbConjunto;
          Avanca();
          if (!EhCaractere(']')) {
            for (;;) {
              ExigeSimbolo();
              v.Membros.push_back(FValor);
              Avanca();
              if (EhCaractere(']')) break;
              ExigeCaractere(',');
              Avanca();
            }
          }
          break;
        }
        if (FCaractere == '(') {
          if (profundidade >= kProfundidadeListas) ErroLinha("Lists nested too deeply");
          v.Tipo = TValorBloco::vbLista;
          Avanca();
          while (!EhCaractere(')')) v.Itens.push_back(LeValor(profundidade + 1));
          break;
        }
        ErroLinha(kMensagemValorInvalido);
      case TToken::tkFim:
        ErroLinha(kMensagemValorInvalido);
    }
    Avanca();
    return v;
  }

  std::int64_t ConverteInteiro() const {
    std::int64_t n = 0;
    std::string_view t = FValor;
    int base = 10;
    if (!t.empty() && t[0] == '$') {
      t.remove_prefix(1);
      base = 16;
    }
    std::uint64_t u = 0;
    bool negativo = base == 10 && !t.empty() && t[0] == '-';
    if (negativo) t.remove_prefix(1);
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), u, base);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size())
      ErroLinha(MensagemInteiroInvalido(FValor));
    // Hexadecimal gives the 64-bit pattern; decimal must fit a signed 64-bit number.
    if (base == 16) return static_cast<std::int64_t>(u);
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (u > kMax + (negativo ? 1 : 0)) ErroLinha(MensagemInteiroInvalido(FValor));
    n = negativo ? static_cast<std::int64_t>(0 - u) : static_cast<std::int64_t>(u);
    return n;
  }

  long double ConverteFlutuante() const {
    long double v = 0;
    if (DecimalCurto(FValor, v)) return v;
    const char* fim = FValor.data() + FValor.size();
    auto [p, ec] = std::from_chars(FValor.data(), fim, v);
    if (ec != std::errc() || p != fim) ErroLinha(MensagemRealInvalido(FValor));
    return v;
  }
};

}  // namespace

TBlocoLido LeBloco(std::string_view texto) {
  return TAnalisador(texto).LeBloco();
}

TBlocoLido LeBlocoDoArquivo(std::string_view cabecalho, std::string_view corpo,
                            int linhaCabecalho) {
  return TAnalisador(cabecalho, corpo, linhaCabecalho).LeBloco();
}

}  // namespace quadrel
