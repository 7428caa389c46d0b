#include "file/LeitorBloco.h"

#include <charconv>
#include <limits>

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

class TAnalisador {
 public:
  explicit TAnalisador(std::string_view t) : FTexto(t) { Avanca(); }

  TBlocoLido LeBloco() {
    TBlocoLido b;
    // A block that does not open with the keyword is wrong at its header, line 1, even when
    // blank lines come first.
    if (!EhSimbolo("OBJECT")) throw ELeitura("OBJECT expected on line 1");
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
    while (!EhSimbolo("END")) {
      if (EhSimbolo("OBJECT")) ErroLinha("END expected");
      b.Propriedades.push_back(LePropriedade());
    }
    return b;
  }

 private:
  std::string_view FTexto;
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
    while (!NoFim() && static_cast<unsigned char>(FTexto[FPos]) <= 32) {
      if (FTexto[FPos] == '\n') ++FLinha;
      ++FPos;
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

  // Quoted pieces are bytes of the code page unless a "#n" above 127 makes the whole token
  // Unicode, in which case a quoted byte stands for the code point of its own number.
  void LeString() {
    struct TPeca {
      std::uint32_t Codigo;
      bool Citado;
    };
    std::vector<TPeca> pecas;
    bool unicode = false;
    for (;;) {
      if (Atual() == '#') {
        ++FPos;
        std::uint32_t n = 0;
        while (!NoFim() && EhDigito(Atual())) {
          n = n > 0x10FFFFu ? n : n * 10 + static_cast<std::uint32_t>(Atual() - '0');
          ++FPos;
        }
        if (n > 127) unicode = true;
        pecas.push_back({n, false});
      } else if (Atual() == '\'') {
        ++FPos;
        for (;;) {
          if (NoFim() || Atual() == '\n' || Atual() == '\r') ErroLinha("Invalid string constant");
          if (Atual() == '\'') {
            ++FPos;
            if (Atual() != '\'') break;
          }
          pecas.push_back({static_cast<unsigned char>(Atual()), true});
          ++FPos;
        }
      } else {
        break;
      }
    }
    FToken = TToken::tkString;
    FValor.reserve(pecas.size());
    for (const TPeca& p : pecas) {
      if (p.Citado && !unicode) {
        FValor += static_cast<char>(p.Codigo);
      } else {
        int b = UnicodeParaWin1252(p.Codigo);
        FValor += b < 0 ? '?' : static_cast<char>(b);
      }
    }
  }

  TLinhaBloco LePropriedade() {
    TLinhaBloco l;
    ExigeSimbolo();
    l.Linha = FLinhaToken;
    l.Nomes.push_back(FValor);
    Avanca();
    while (EhCaractere('.')) {
      Avanca();
      ExigeSimbolo();
      l.Nomes.push_back(FValor);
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
        ErroLinha("Invalid property value");
      case TToken::tkFim:
        ErroLinha("Invalid property value");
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
    const char* fim = FValor.data() + FValor.size();
    auto [p, ec] = std::from_chars(FValor.data(), fim, v);
    if (ec != std::errc() || p != fim)
      ErroLinha("'" + FValor + "' is not a valid floating point value");
    return v;
  }
};

}  // namespace

TBlocoLido LeBloco(std::string_view texto) {
  return TAnalisador(texto).LeBloco();
}

}  // namespace quadrel
