/*
 * Converts a component to and from its text block. TEscritor walks the stored properties and
 * writes them: sub-objects get dotted name prefixes, string lists become parenthesized lists, and
 * strings are quoted and split into 64-character pieces. Reading parses the whole block with
 * LeBloco first. AplicaBloco then resolves each line's path with ResolveCaminho, converts the
 * parsed value to the property's type, and writes it through the property's setter.
 */
#include "file/TextoComponente.h"

#include <cmath>
#include <limits>
#include <utility>

#include "file/LeitorBloco.h"
#include "file/PontoFlutuante.h"
#include "model/Layout.h"
#include "model/NomesCores.h"
#include "model/Propriedades.h"
#include "model/TextoValor.h"
#include "util/Erro.h"
#include "util/Texto.h"
#include "util/Win1252.h"

namespace quadrel {

namespace {

using enum TTipoPropriedade;

constexpr std::size_t kLarguraString = 64;  // characters of a string on one output line

class TEscritor {
 public:
  // Property lines are indented FRecuo + 2 * FNivel spaces, so FNivel 1 puts them two spaces
  // inside the header.
  TEscritor(std::string& destino, int recuo) : FSaida(destino), FRecuo(recuo) {}

  void Bloco(const TComponent& objeto) {
    Espacos(FRecuo);
    FSaida += "object ";
    if (!objeto.Name().empty()) FSaida += objeto.Name() + ": ";
    FSaida += objeto.NomeClasse();
    FSaida += "\r\n";
    // The result of ObjetoNovoIgual is the model that ValorOmitido compares each value against.
    Propriedades(const_cast<TComponent&>(objeto), ObjetoNovoIgual(objeto), "");
    Espacos(FRecuo);
    FSaida += "end\r\n";
  }

 private:
  std::string& FSaida;
  int FRecuo;
  int FNivel = 1;

  void Espacos(int n) { FSaida.append(static_cast<std::size_t>(n), ' '); }
  void QuebraLinha() {
    FSaida += "\r\n";
    Espacos(FRecuo + 2 * FNivel);
  }
  void Inicio(const std::string& prefixo, const char* nome) {
    Espacos(FRecuo + 2 * FNivel);
    FSaida += prefixo;
    FSaida += nome;
    FSaida += " = ";
  }

  void Propriedades(TPersistent& objeto, const TPersistent* modelo, const std::string& prefixo) {
    for (const TPropriedade& p : PropriedadesDe(objeto)) {
      if (!p.Armazenada) continue;
      if (p.Tipo == tpSubObjeto) {
        // The model's matching sub-object goes along, or null when there is no model, so defaults
        // are still judged below the top level.
        Propriedades(*p.Objeto(objeto),
                     modelo ? p.Objeto(const_cast<TPersistent&>(*modelo)) : nullptr,
                     prefixo + p.Nome + ".");
        continue;
      }
      if (p.Tipo == tpStringList) {
        auto* lista = dynamic_cast<TStringList*>(p.Objeto(objeto));
        // An empty list writes nothing at all.
        if (lista == nullptr || lista->Linhas.empty()) continue;
        // Written as, for example, "Variaveis.Strings = (" followed by the list.
        Inicio(prefixo + p.Nome + ".", "Strings");
        Lista(*lista);
        FSaida += "\r\n";
        continue;
      }
      TValorPropriedade v = p.Le(objeto);
      if (ValorOmitido(p, v, modelo)) continue;
      Inicio(prefixo, p.Nome);
      Valor(p, v);
      FSaida += "\r\n";
    }
  }

  void Valor(const TPropriedade& p, const TValorPropriedade& v) {
    switch (p.Tipo) {
      case tpDouble:
      case tpExtended:
        FSaida += TextoPontoFlutuante(std::get<long double>(v));
        return;
      case tpString:
        String(std::get<std::string>(v));
        return;
      default:
        break;
    }
    FSaida += TextoOrdinal(p, std::get<std::int64_t>(v));
  }

  // Works on the Unicode code of each Windows-1252 byte: 32 through 127 pass, except the
  // apostrophe, which would end a quoted run.
  static bool Imprimivel(char32_t c) { return c >= 32 && c <= 127 && c != '\''; }

  // At most 64 characters a line; anything outside 32..127, and the apostrophe, as "#n".
  void String(const std::string& s) {
    const std::size_t L = s.size();
    if (L == 0) {
      FSaida += "''";
      return;
    }
    // Continuation lines sit one level deeper than the property line.
    ++FNivel;
    // A value longer than one line starts on its own line. For 70 printable characters the output
    // is the first 64 in quotes, " +", a new line, then the last 6 in quotes.
    if (L > kLarguraString) QuebraLinha();
    std::size_t k = 0, i = 0;
    auto codigo = [&](std::size_t j) {
      return Win1252ParaUnicode(static_cast<unsigned char>(s[j]));
    };
    while (i < L) {
      if (Imprimivel(codigo(i))) {
        std::size_t j = i;
        do {
          ++i;
        } while (i < L && Imprimivel(codigo(i)) && i - k < kLarguraString);
        FSaida += '\'';
        FSaida.append(s, j, i - j);
        FSaida += '\'';
      } else {
        FSaida += '#';
        // Each "#n" counts as one character toward the 64 of a line.
        FSaida += std::to_string(static_cast<std::uint32_t>(codigo(i)));
        ++i;
      }
      // The split happens only when characters remain, so a value never ends with a dangling " +".
      if (i - k >= kLarguraString && i < L) {
        FSaida += " +";
        QuebraLinha();
        k = i;
      }
    }
    --FNivel;
  }

  void Lista(const TStringList& lista) {
    FSaida += '(';
    // Each item goes on its own line one level deeper; the closing parenthesis follows the last
    // item directly.
    ++FNivel;
    for (const std::string& linha : lista.Linhas) {
      QuebraLinha();
      String(linha);
    }
    --FNivel;
    FSaida += ')';
  }
};

// --- Assignment -------------------------------------------------------------------------------

[[noreturn]] void ValorInvalido() {
  throw ELeitura(kMensagemValorInvalido);
}

// Only integer tokens within the 32-bit signed range are accepted; any other kind of token is
// invalid.
std::int64_t Inteiro32(const TValorBloco& v) {
  if (v.Tipo != TValorBloco::vbInteiro || v.Inteiro < std::numeric_limits<std::int32_t>::min() ||
      v.Inteiro > std::numeric_limits<std::int32_t>::max())
    ValorInvalido();
  return v.Inteiro;
}

std::int64_t Membro(const TPropriedade& p, const std::string& nome) {
  const int i = p.InfoTipo != nullptr ? ProcuraMembro(*p.InfoTipo, nome) : -1;
  if (i < 0) ValorInvalido();
  return i;
}

// Strings are moved out of the parsed block: a long value is never held three times.
TValorPropriedade Converte(const TPropriedade& p, TValorBloco& v) {
  switch (p.Tipo) {
    case tpInteiro:
      return Inteiro32(v);
    case tpByte:
      // Only the low byte is kept: 300 becomes 44.
      return Inteiro32(v) & 0xFF;
    case tpCor:
      if (v.Tipo == TValorBloco::vbIdentificador) {
        auto c = CorDoNome(v.Texto);
        if (!c) ValorInvalido();
        return std::int64_t{*c};
      }
      return Inteiro32(v);
    case tpCharset:
      if (v.Tipo == TValorBloco::vbIdentificador) {
        auto c = CharsetDoNome(v.Texto);
        if (!c) ValorInvalido();
        return std::int64_t{*c};
      }
      return Inteiro32(v) & 0xFF;
    case tpBooleano:  // False and True are the members of its type
    case tpEnumeracao:
      if (v.Tipo != TValorBloco::vbIdentificador) ValorInvalido();
      return Membro(p, v.Texto);
    case tpConjunto: {
      if (v.Tipo != TValorBloco::vbConjunto) ValorInvalido();
      std::int64_t mascara = 0;
      // One bit per member, at the member's index in its type: members 0 and 2 give 5. An unknown
      // member fails the whole set.
      for (const std::string& m : v.Membros) mascara |= std::int64_t{1} << Membro(p, m);
      return mascara;
    }
    case tpDouble:
    case tpExtended: {
      long double x;
      if (v.Tipo == TValorBloco::vbInteiro)
        x = static_cast<long double>(v.Inteiro);
      else if (v.Tipo == TValorBloco::vbFlutuante)
        x = v.Flutuante;
      else
        ValorInvalido();
      // Extended properties take any finite value; double properties refuse magnitudes that double
      // cannot hold.
      if (p.Tipo == tpDouble && std::fabs(x) > std::numeric_limits<double>::max()) ValorInvalido();
      return x;
    }
    case tpString:
      if (v.Tipo != TValorBloco::vbString) ValorInvalido();
      return std::move(v.Texto);
    default:
      ValorInvalido();
  }
}

void AtribuiLinhas(TStringList& lista, TValorBloco& v) {
  if (v.Tipo != TValorBloco::vbLista) ValorInvalido();
  // Every item is checked before the list is cleared, so a bad item leaves the old lines in place.
  for (const TValorBloco& item : v.Itens)
    if (item.Tipo != TValorBloco::vbString) ValorInvalido();
  lista.Clear();
  for (TValorBloco& item : v.Itens) lista.Add(std::move(item.Texto));
}

// The path goes through the property layer's own resolution, as the inspector's edits do; only
// the conversion of the file's value is the reader's.
void Atribui(TPersistent& raiz, TLinhaBloco& linha) {
  const TAlvoPropriedade alvo = ResolveCaminho(raiz, linha.Caminho);
  const TPropriedade& p = *alvo.Propriedade;
  if (p.Tipo == tpLinhas) {
    AtribuiLinhas(static_cast<TStringList&>(*alvo.Objeto), linha.Valor);
    return;
  }
  // A property without a setter cannot be assigned from a file.
  if (p.Grava == nullptr) ValorInvalido();
  p.Grava(*alvo.Objeto, Converte(p, linha.Valor));
}

}  // namespace

void AcrescentaBloco(std::string& destino, const TComponent& objeto, int recuo) {
  TEscritor(destino, recuo).Bloco(objeto);
}

std::string ComponenteParaTexto(const TComponent& objeto) {
  std::string s;
  AcrescentaBloco(s, objeto, 0);
  return s;
}

void TextoParaComponente(std::string_view texto, TComponent& objeto) {
  AplicaBloco(LeBloco(texto), objeto);
}

void AplicaBloco(TBlocoLido bloco, TComponent& objeto) {
  for (TLinhaBloco& linha : bloco.Propriedades) {
    try {
      // Any EErro is rethrown as ELeitura naming the object and the line's path. Lines already
      // assigned keep their new values.
      Atribui(objeto, linha);
    } catch (const EErro& e) {
      const std::string quem = objeto.Name().empty() ? objeto.NomeClasse() : objeto.Name();
      throw ELeitura("Error reading " + quem + "." + linha.Caminho + ": " + e.what());
    }
  }
  // The name is applied after all properties have been assigned.
  if (!bloco.Nome.empty()) objeto.SetName(bloco.Nome);
}

}  // namespace quadrel
