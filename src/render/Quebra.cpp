#include "render/Quebra.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quadrel {

namespace {

// Character widths in the surface's current font, each measured when first needed.
class TLarguras {
 public:
  explicit TLarguras(ISuperficie& superficie) : FSuperficie(superficie) { FLargura.fill(-1); }
  long long operator()(char c) {
    int& w = FLargura[static_cast<unsigned char>(c)];
    if (w < 0) {
      int medida = FSuperficie.MedeTexto(std::string_view(&c, 1)).Largura;
      w = medida > 0 ? medida : 0;
    }
    return w;
  }

 private:
  ISuperficie& FSuperficie;
  std::array<int, 256> FLargura;
};

// The width of a candidate line. The sum of its characters' widths is only an estimate: a surface
// with fractional advances rounds each character alone but the whole line once, so the two part
// by up to half a unit a character. Far from the limit the estimate decides; near it the surface
// measures the line itself, which is the width it will be drawn with.
class TMedidor {
 public:
  explicit TMedidor(ISuperficie& superficie) : FSuperficie(superficie), FLarguras(superficie) {}
  long long operator()(char c) { return FLarguras(c); }
  template <class Texto>
  long long Largura(long long estimativa, std::size_t caracteres, long long limite,
                    const Texto& texto) {
    const long long folga = static_cast<long long>(caracteres) + 1;
    if (estimativa > limite + folga || estimativa < limite - folga) return estimativa;
    return FSuperficie.MedeTexto(texto()).Largura;
  }

 private:
  ISuperficie& FSuperficie;
  TLarguras FLarguras;
};

// Widths of the prefixes of a text, so any stretch is measured in constant time.
template <class Largura>
std::vector<long long> Acumula(const std::string& s, Largura& largura) {
  std::vector<long long> a(s.size() + 1, 0);
  for (std::size_t i = 0; i < s.size(); ++i) a[i + 1] = a[i] + largura(s[i]);
  return a;
}

// Finds the next occurrence of a character at or after a position that only moves forward, so
// the scans of a whole pass add up to one pass over the text.
class TProxima {
 public:
  TProxima(const std::string& s, char c) : FTexto(s), FChar(c) {}
  std::size_t Apos(std::size_t i) {
    if (!FBuscou || FPos < i) {
      FBuscou = true;
      FPos = FTexto.find(FChar, i);
      if (FPos == std::string::npos) FPos = FTexto.size();
    }
    return FPos;
  }

 private:
  const std::string& FTexto;
  char FChar;
  std::size_t FPos = 0;
  bool FBuscou = false;
};

template <class Largura>
void QuebraSuave(const std::string& texto, long long limite, TStringList& destino,
                 Largura& largura) {
  std::string s = texto;
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  s += ' ';
  const std::vector<long long> acumulada = Acumula(s, largura);
  const std::size_t n = s.size();
  TProxima espaco(s, ' ');

  std::string linha;
  long long larguraLinha = 0;
  std::size_t pos = 0;
  while (pos < n) {
    if (!linha.empty()) {
      linha += ' ';
      larguraLinha += largura(' ');
    }
    const std::size_t fimPalavra = espaco.Apos(pos);
    const long long larguraPalavra = acumulada[fimPalavra] - acumulada[pos];
    const auto comPalavra = [&] { return linha + s.substr(pos, fimPalavra - pos); };
    if (largura.Largura(larguraLinha + larguraPalavra, linha.size() + fimPalavra - pos, limite,
                        comPalavra) <= limite) {
      linha.append(s, pos, fimPalavra - pos);
      larguraLinha += larguraPalavra;
      pos = fimPalavra < n ? fimPalavra + 1 : n;
      continue;
    }
    if (linha.empty()) {
      const auto comCaractere = [&] { return linha + s[pos]; };
      while (pos < n && largura.Largura(larguraLinha + largura(s[pos]), linha.size() + 1, limite,
                                        comCaractere) <= limite) {
        larguraLinha += largura(s[pos]);
        linha += s[pos++];
      }
      if (linha.empty()) linha += s[pos++];  // not even one character fits: it goes alone
    }
    destino.Add(std::move(linha));
    linha.clear();
    larguraLinha = 0;
  }
  destino.Add(std::move(linha));
}

void QuebraRigida(const std::string& texto, long long limite, TStringList& destino,
                  TMedidor& largura) {
  if (texto.empty()) return;
  if (texto.find('\r') == std::string::npos) {
    long long total = 0;
    for (char c : texto) total += largura(c);
    if (largura.Largura(total, texto.size(), limite, [&] { return texto; }) < limite) {
      destino.Add(texto);
      return;
    }
  }
  const std::string d = texto + ' ';
  const std::vector<long long> acumulada = Acumula(d, largura);
  const std::size_t n = d.size();
  TProxima espaco(d, ' '), retorno(d, '\r');

  std::string linha;
  long long larguraLinha = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = d[i];
    if (c == '\r' && i + 1 < n && d[i + 1] == '\n') continue;
    if (c != '\r' && c != '\n') {
      linha += c;
      larguraLinha += largura(c);
      bool termina = false;
      if (c == ' ') {
        // The next word, up to and including the nearer space or carriage return.
        std::size_t fim = std::min(espaco.Apos(i + 1), retorno.Apos(i + 1));
        const std::size_t depois = fim < n ? fim + 1 : i + 1;
        termina = largura.Largura(larguraLinha + acumulada[depois] - acumulada[i + 1],
                                  linha.size() + depois - i - 1, limite, [&] {
                                    return linha + d.substr(i + 1, depois - i - 1);
                                  }) >= limite;
      }
      if (!termina && i + 1 < n &&
          largura.Largura(larguraLinha + largura(d[i + 1]), linha.size() + 1, limite,
                          [&] { return linha + d[i + 1]; }) < limite)
        continue;
    }
    destino.Add(std::move(linha));
    linha.clear();
    larguraLinha = 0;
  }
  if (!linha.empty()) destino.Add(std::move(linha));
}

// Counting characters is exact: the estimate is the length.
struct TUmPorCaractere {
  long long operator()(char) const { return 1; }
  template <class Texto>
  long long Largura(long long estimativa, std::size_t, long long, const Texto&) const {
    return estimativa;
  }
};

}  // namespace

void QuebraTextoLargura(const std::string& texto, int largura, TStringList& destino,
                        bool quebraCtrlEnter, ISuperficie& superficie) {
  TMedidor larguras(superficie);
  if (quebraCtrlEnter)
    QuebraRigida(texto, largura, destino, larguras);
  else
    QuebraSuave(texto, largura, destino, larguras);
}

void QuebraTextoCaracteres(const std::string& texto, int maximo, TStringList& destino) {
  TUmPorCaractere umPorCaractere;
  QuebraSuave(texto, maximo, destino, umPorCaractere);
}

}  // namespace quadrel
