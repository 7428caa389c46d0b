/*
 * Interprets a dot-matrix stream using the layout's own control codes, so tests can see where each
 * printable byte lands on the paper. Comandos turns every non-empty code into a matcher with an
 * action on a small printer state. LeFluxoMatricial checks the stream's opening and closing codes,
 * then walks the stream, taking the longest matching code at each byte. Every other printable byte
 * is recorded in the run opened by the last carriage return.
 */
#include "LeitorFluxoMatricial.h"

#include <functional>
#include <sstream>

namespace quadrel::teste {

namespace {

// Read with a stream of our own rather than the engine's parser, so the two check each other.
std::string Bytes(const std::string& texto) {
  // Reads whitespace-separated integers until the first token that is not one.
  std::istringstream in(texto);
  std::string r;
  for (int v; in >> v;) r += static_cast<char>(v);
  return r;
}

struct TEstado {
  // Head position in mm from the left edge and from the top of the page.
  double X = 0, Y = 0;
  int Cpi = 10;                     // a printer starts at 10 cpi
  double EntreLinhasMM = 25.4 / 6;  // and 1/6-inch lines
  TFontStyles Estilo = 0;
};

struct TComando {
  std::string Bytes;
  bool LevaContagem = false;  // EntreLinhas: one more byte, the step count
  std::function<void(TEstado&, TLeituraFluxo&, unsigned char)> Faz;
};

std::vector<TComando> Comandos(const TloCodigosControleImpressora& c) {
  std::vector<TComando> r;
  auto acrescenta = [&](const std::string& texto, auto faz, bool contagem = false) {
    std::string b = Bytes(texto);
    // The stream carries the step count in place of the spacing code's last number, so that number
    // is dropped and one byte after the prefix is read instead.
    if (contagem) b.pop_back();
    // Empty codes cannot be matched and are left out; the spacing code is kept even when its
    // prefix is empty.
    if (!b.empty() || contagem) r.push_back({b, contagem, faz});
  };
  const std::pair<const std::string*, int> passos[] = {{&c.Fonte5cpi, 5},   {&c.Fonte6cpi, 6},
                                                       {&c.Fonte10cpi, 10}, {&c.Fonte12cpi, 12},
                                                       {&c.Fonte17cpi, 17}, {&c.Fonte20cpi, 20}};
  for (auto [codigo, cpi] : passos)
    acrescenta(*codigo, [cpi](TEstado& e, TLeituraFluxo&, unsigned char) { e.Cpi = cpi; });
  const std::pair<const std::string*, const std::string*> estilos[] = {
      {&c.AtivaNegrito, &c.DesatNegrito},
      {&c.AtivaItalico, &c.DesatItalico},
      {&c.AtivaSublinhado, &c.DesatSublinhado},
      {&c.AtivaRiscado, &c.DesatRiscado}};
  for (int s = 0; s < 4; ++s) {
    // Relies on the first four TFontStyle values following the order of these pairs: bold, italic,
    // underline, strike-out.
    const TFontStyles bit = EstiloDe(static_cast<TFontStyle>(s));
    acrescenta(*estilos[s].first,
               [bit](TEstado& e, TLeituraFluxo&, unsigned char) { e.Estilo |= bit; });
    acrescenta(*estilos[s].second, [bit](TEstado& e, TLeituraFluxo&, unsigned char) {
      e.Estilo = static_cast<TFontStyles>(e.Estilo & ~bit);
    });
  }
  acrescenta(c.RetornoCarro, [](TEstado& e, TLeituraFluxo& l, unsigned char) {
    e.X = 0;
    // Each carriage return opens a new run, and the characters after it belong to that run.
    l.Retornos.emplace_back();
  });
  acrescenta(c.SaltoLinha, [](TEstado& e, TLeituraFluxo& l, unsigned char) {
    e.Y += e.EntreLinhasMM;
    ++l.SaltosLinha;
  });
  acrescenta(c.SaltoPagina, [](TEstado& e, TLeituraFluxo& l, unsigned char) {
    e.Y = 0;
    ++l.SaltosPagina;
  });
  const double passo = PassoEntreLinhasMM(c);
  acrescenta(
      c.EntreLinhas,
      [passo](TEstado& e, TLeituraFluxo&, unsigned char n) { e.EntreLinhasMM = n * passo; }, true);
  return r;
}

}  // namespace

double PassoEntreLinhasMM(const TloCodigosControleImpressora& c) {
  // tsLinha divides a 1/6-inch line and any other type divides an inch: a divisor of 180 gives
  // 0.141 mm, and tsLinha with 12 gives 0.353 mm.
  const double unidade = c.EntreLinhasTipo == tsLinha ? 25.4 / 6 : 25.4;
  return unidade / c.EntreLinhasDiv;
}

TLeituraFluxo LeFluxoMatricial(const std::string& fluxo, const TloCodigosControleImpressora& c) {
  TLeituraFluxo l;
  const std::string inicio = Bytes(c.Inicializacao), fim = Bytes(c.Finalizacao);
  // The size check keeps the opening and closing codes from overlapping in a stream shorter than
  // both together.
  if (!fluxo.starts_with(inicio) || !fluxo.ends_with(fim) ||
      fluxo.size() < inicio.size() + fim.size()) {
    l.Erro = "the stream does not begin with Inicializacao and end with Finalizacao";
    return l;
  }
  const std::vector<TComando> comandos = Comandos(c);
  TEstado e;
  std::size_t i = inicio.size();
  const std::size_t n = fluxo.size() - fim.size();
  while (i < n) {
    // The longest code that matches here, so a code that begins another is not taken for it.
    const TComando* achado = nullptr;
    for (const TComando& cmd : comandos) {
      const std::size_t tamanho = cmd.Bytes.size() + (cmd.LevaContagem ? 1 : 0);
      // A code that takes a count byte also needs that byte inside the body, before the closing
      // codes.
      if (i + tamanho <= n && fluxo.compare(i, cmd.Bytes.size(), cmd.Bytes) == 0 &&
          (achado == nullptr || cmd.Bytes.size() > achado->Bytes.size()))
        achado = &cmd;
    }
    if (achado != nullptr) {
      i += achado->Bytes.size();
      unsigned char contagem = 0;
      if (achado->LevaContagem) contagem = static_cast<unsigned char>(fluxo[i++]);
      achado->Faz(e, l, contagem);
      continue;
    }
    const auto b = static_cast<unsigned char>(fluxo[i]);
    // A control byte that matches no code, or any printable byte before the first carriage return,
    // ends the reading with an error naming the byte and its offset. Bytes above 127 count as
    // printable.
    if (b < 32 || b == 127 || l.Retornos.empty()) {
      l.Erro = "byte " + std::to_string(b) + " at " + std::to_string(i) +
               (l.Retornos.empty() ? " before any carriage return" : " is no code of the layout");
      return l;
    }
    l.Retornos.back().push_back({e.X, e.Y, e.Cpi, e.Estilo, fluxo[i]});
    // Each printed character moves the head one cell at the current pitch, 2.54 mm at 10 cpi.
    e.X += 25.4 / e.Cpi;
    ++i;
  }
  return l;
}

}  // namespace quadrel::teste
