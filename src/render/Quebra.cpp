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
    if (larguraLinha + larguraPalavra <= limite) {
      linha.append(s, pos, fimPalavra - pos);
      larguraLinha += larguraPalavra;
      pos = fimPalavra < n ? fimPalavra + 1 : n;
      continue;
    }
    if (linha.empty()) {
      while (pos < n && larguraLinha + largura(s[pos]) <= limite) {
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
                  TLarguras& largura) {
  if (texto.empty()) return;
  if (texto.find('\r') == std::string::npos) {
    long long total = 0;
    for (char c : texto) total += largura(c);
    if (total < limite) {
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
        long long larguraProxima = fim < n ? acumulada[fim + 1] - acumulada[i + 1] : 0;
        termina = larguraLinha + larguraProxima >= limite;
      }
      if (!termina && i + 1 < n && larguraLinha + largura(d[i + 1]) < limite) continue;
    }
    destino.Add(std::move(linha));
    linha.clear();
    larguraLinha = 0;
  }
  if (!linha.empty()) destino.Add(std::move(linha));
}

struct TUmPorCaractere {
  long long operator()(char) const { return 1; }
};

}  // namespace

void QuebraTextoLargura(const std::string& texto, int largura, TStringList& destino,
                        bool quebraCtrlEnter, ISuperficie& superficie) {
  TLarguras larguras(superficie);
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
