/*
 * Builds the process-wide regional settings, either the built-in Brazilian Portuguese set or one
 * read from POSIX locales through nl_langinfo_l. Each strftime format of the locale goes through
 * ExpandeComposicoes and Tokeniza, then optionally through SoParteData and SemSegundos, before
 * ConverteFormatoStrftime writes it in the mask language. In that step the locale's own separators
 * become "/" and ":" and other letters are quoted. TLocale converts every text taken from the
 * locale to Windows-1252. CarregaConfiguracoesRegionais overwrites the static that
 * ConfiguracoesRegionais() first fills with the Brazilian set, so any reader before that call sees
 * the Brazilian values.
 */
#include "util/Regional.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <vector>

#include "util/Win1252.h"

namespace quadrel {

// A function-local static, initialised on the first call. It is returned by reference so that
// CarregaConfiguracoesRegionais and tests can replace the whole set in place.
TConfiguracoesRegionais& ConfiguracoesRegionais() {
  static TConfiguracoesRegionais configuracoes = ConfiguracoesPortuguesBrasil();
  return configuracoes;
}

TConfiguracoesRegionais ConfiguracoesPortuguesBrasil() {
  TConfiguracoesRegionais r;
  r.SeparadorDecimal = ',';
  r.SeparadorMilhar = '.';
  r.SeparadorData = '/';
  r.SeparadorHora = ':';
  r.FormatoDataCurta = "dd/mm/yyyy";
  r.FormatoDataLonga = "dddd, d' de 'mmmm' de 'yyyy";
  r.FormatoHoraCurta = "hh:nn";
  r.FormatoHoraLonga = "hh:nn:ss";
  r.DesignadorManha = "AM";
  r.DesignadorTarde = "PM";
  r.NomesMesCurtos = {"jan", "fev", "mar", "abr", "mai", "jun",
                      "jul", "ago", "set", "out", "nov", "dez"};
  // The names are Windows-1252 bytes. Literals such as "s\xE1" "b" are split because a hex escape
  // would otherwise swallow a following letter that is also a hex digit.
  r.NomesMesLongos = {"janeiro", "fevereiro", "mar\xE7o", "abril",   "maio",     "junho",
                      "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
  r.NomesDiaCurtos = {"dom",
                      "seg",
                      "ter",
                      "qua",
                      "qui",
                      "sex",
                      "s\xE1"
                      "b"};
  r.NomesDiaLongos = {"domingo",
                      "segunda-feira",
                      "ter\xE7"
                      "a-feira",
                      "quarta-feira",
                      "quinta-feira",
                      "sexta-feira",
                      "s\xE1"
                      "bado"};
  return r;
}

namespace {

// One piece of a tokenised strftime format: either a directive with its conversion letter and "-"
// flag, or a run of literal text in Literal.
struct TToken {
  bool Diretiva = false;
  char Tipo = 0;         // the strftime conversion letter
  bool SemZero = false;  // "%-d": no padding
  std::string Literal;
};

bool EhDiretivaData(char t) {
  return std::string_view("aAbBdemyYCx").find(t) != std::string_view::npos;
}
bool EhDiretivaHora(char t) {
  return std::string_view("HIklMSpPZz").find(t) != std::string_view::npos;
}

// The composite conversions with a fixed meaning, written out.
std::string ExpandeComposicoes(const std::string& f) {
  std::string r;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '%' || i + 1 >= f.size()) {
      r += f[i];
      continue;
    }
    char c = f[i + 1];
    if (c == 'T')
      r += "%H:%M:%S";
    else if (c == 'R')
      r += "%H:%M";
    else if (c == 'D')
      r += "%m/%d/%y";
    else if (c == 'F')
      r += "%Y-%m-%d";
    else if (c == 'h')
      r += "%b";
    else {
      r += '%';
      r += c;
    }
    ++i;
  }
  return r;
}

// Adjacent literal characters are merged into one token. "%%" becomes a literal "%", and "%n" and
// "%t" become a space. Example: "%-d/%m" gives directive d with SemZero set, then literal "/",
// then directive m.
std::vector<TToken> Tokeniza(const std::string& f) {
  std::vector<TToken> tokens;
  auto literal = [&](char c) {
    if (tokens.empty() || tokens.back().Diretiva) tokens.push_back({});
    tokens.back().Literal += c;
  };
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] != '%' || i + 1 >= f.size()) {
      literal(f[i]);
      continue;
    }
    TToken t;
    t.Diretiva = true;
    std::size_t j = i + 1;
    // glibc flags, widths and the E/O modifiers change nothing we can express, except "-".
    while (j < f.size() && std::string_view("-_0^#").find(f[j]) != std::string_view::npos) {
      if (f[j] == '-') t.SemZero = true;
      ++j;
    }
    while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j]))) ++j;
    if (j < f.size() && (f[j] == 'E' || f[j] == 'O')) ++j;
    // A directive cut off by the end of the string stops tokenising, and the incomplete directive
    // is dropped.
    if (j >= f.size()) break;
    t.Tipo = f[j];
    i = j;
    if (t.Tipo == '%')
      literal('%');
    else if (t.Tipo == 'n' || t.Tipo == 't')
      literal(' ');
    else
      tokens.push_back(t);
  }
  return tokens;
}

// Keeps the stretch from the first to the last date directive, without the time directives
// inside it and the separators that follow them.
std::vector<TToken> SoParteData(const std::vector<TToken>& tokens) {
  int primeiro = -1, ultimo = -1;
  for (int i = 0; i < static_cast<int>(tokens.size()); ++i)
    if (tokens[i].Diretiva && EhDiretivaData(tokens[i].Tipo)) {
      if (primeiro < 0) primeiro = i;
      ultimo = i;
    }
  std::vector<TToken> r;
  if (primeiro < 0) return r;
  for (int i = primeiro; i <= ultimo; ++i) {
    const TToken& t = tokens[i];
    if (t.Diretiva && !EhDiretivaData(t.Tipo)) {
      if (i + 1 <= ultimo && !tokens[i + 1].Diretiva) ++i;
      continue;
    }
    TToken u = t;
    if (u.Tipo == 'a') u.Tipo = 'A';
    if (u.Tipo == 'b') u.Tipo = 'B';
    r.push_back(u);
  }
  return r;
}

// Removes every %S along with the whole literal token kept just before it. Example: "%H:%M:%S"
// becomes H ":" M.
std::vector<TToken> SemSegundos(const std::vector<TToken>& tokens) {
  std::vector<TToken> r;
  for (const TToken& t : tokens) {
    if (t.Diretiva && t.Tipo == 'S') {
      if (!r.empty() && !r.back().Diretiva) r.pop_back();
      continue;
    }
    r.push_back(t);
  }
  return r;
}

const char* DiretivaEquivalente(const TToken& t) {
  switch (t.Tipo) {
    case 'd':
      return t.SemZero ? "d" : "dd";
    case 'e':
      return "d";
    case 'm':
      return t.SemZero ? "m" : "mm";
    case 'y':
      return "yy";
    case 'Y':
      return "yyyy";
    case 'a':
      return "ddd";
    case 'A':
      return "dddd";
    case 'b':
      return "mmm";
    case 'B':
      return "mmmm";
    case 'H':
    case 'I':
      return t.SemZero ? "h" : "hh";
    case 'k':
    case 'l':
      return "h";
    case 'M':
      return t.SemZero ? "n" : "nn";
    case 'S':
      return t.SemZero ? "s" : "ss";
    case 'p':
    case 'P':
      return "ampm";
    default:
      return "";  // week numbers, time zones, day of the year: no equivalent
  }
}

// Letters, "/" and ":" have a meaning in the mask language, so literal ones must be quoted to stay
// literal.
bool PrecisaAspas(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '/' || c == ':';
}

}  // namespace

// Example: "%d.%m.%Y" with SeparadorData '.' gives "dd/mm/yyyy". A '.' only becomes "/" when the
// last directive was a date one. Consecutive quotable characters share one pair of double quotes,
// so "%d de %B" gives `dd "de" mmmm`. A double quote is written inside single quotes, and a single
// quote inside double quotes.
std::string ConverteFormatoStrftime(const std::string& formato,
                                    const TOpcoesConversaoStrftime& opcoes) {
  std::vector<TToken> tokens = Tokeniza(ExpandeComposicoes(formato));
  if (opcoes.SoData) tokens = SoParteData(tokens);
  if (opcoes.SemSegundos) tokens = SemSegundos(tokens);
  std::string r;
  char anterior = 0;  // the last directive, to tell date separators from time separators
  for (const TToken& t : tokens) {
    if (t.Diretiva) {
      r += DiretivaEquivalente(t);
      anterior = t.Tipo;
      continue;
    }
    std::string aspas;
    auto fechaAspas = [&] {
      if (!aspas.empty()) r += '"' + aspas + '"';
      aspas.clear();
    };
    for (char c : t.Literal) {
      if (c != 0 && c == opcoes.SeparadorData && EhDiretivaData(anterior)) {
        fechaAspas();
        r += '/';
      } else if (c != 0 && c == opcoes.SeparadorHora && EhDiretivaHora(anterior)) {
        fechaAspas();
        r += ':';
      } else if (PrecisaAspas(c)) {
        aspas += c;
      } else if (c == '"' || c == '\'') {
        fechaAspas();
        r += c == '"' ? "'\"'" : "\"'\"";
      } else {
        fechaAspas();
        r += c;
      }
    }
    fechaAspas();
  }
  return r;
}

namespace {

// Owns a locale_t for one category mask and frees it once, which is why copying is deleted. A name
// that newlocale cannot load falls back to "C". ISO-8859-1 and -15 texts pass unchanged. Any other
// codeset goes through Utf8ParaWin1252.
class TLocale {
 public:
  TLocale(int mascara, const char* nome) {
    l_ = newlocale(mascara, nome, static_cast<locale_t>(0));
    if (!l_) l_ = newlocale(mascara, "C", static_cast<locale_t>(0));
    std::string codigo = l_ ? nl_langinfo_l(CODESET, l_) : "";
    latin1_ = codigo == "ISO-8859-1" || codigo == "ISO-8859-15";
  }
  ~TLocale() {
    if (l_) freelocale(l_);
  }
  TLocale(const TLocale&) = delete;
  TLocale& operator=(const TLocale&) = delete;

  // The item in Windows-1252.
  std::string Texto(nl_item item) const {
    std::string s = l_ ? nl_langinfo_l(item, l_) : "";
    if (latin1_) return s;
    // Thin and narrow no-break spaces (digit grouping in some locales) have no Windows-1252
    // character; the no-break space stands in for them.
    for (const char* fino : {"\xE2\x80\xAF", "\xE2\x80\x89"})
      for (auto p = s.find(fino); p != std::string::npos; p = s.find(fino))
        s.replace(p, 3, "\xC2\xA0");
    return Utf8ParaWin1252(s);
  }

 private:
  locale_t l_ = static_cast<locale_t>(0);
  bool latin1_ = false;
};

// The first non-space character written between the first two directives of a format.
char SeparadorEntreDiretivas(const std::string& formato) {
  std::vector<TToken> tokens = Tokeniza(ExpandeComposicoes(formato));
  for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
    if (!tokens[i - 1].Diretiva) continue;
    if (tokens[i].Diretiva) return 0;
    for (char c : tokens[i].Literal)
      if (c != ' ') return std::isalnum(static_cast<unsigned char>(c)) ? 0 : c;
    return 0;
  }
  return 0;
}

// The search resumes after the inserted text. A "%r" that the replacement itself contains is
// therefore not expanded again.
std::string SubstituiHoraAmPm(std::string f, const std::string& horaAmPm) {
  for (auto p = f.find("%r"); p != std::string::npos; p = f.find("%r", p + horaAmPm.size()))
    f.replace(p, 2, horaAmPm);
  return f;
}

}  // namespace

// Numbers and times come from separate locale objects; the numeric one is freed at the end of its
// block. An empty thousands separator becomes '.' when the decimal separator is ',', and ','
// otherwise.
TConfiguracoesRegionais LeConfiguracoesRegionais(const char* localeNumerico,
                                                 const char* localeTempo) {
  TConfiguracoesRegionais r;
  {
    TLocale n(LC_NUMERIC_MASK, localeNumerico);
    std::string decimal = n.Texto(RADIXCHAR), milhar = n.Texto(THOUSEP);
    r.SeparadorDecimal = decimal.empty() ? '.' : decimal[0];
    if (!milhar.empty())
      r.SeparadorMilhar = milhar[0];
    else
      r.SeparadorMilhar = r.SeparadorDecimal == ',' ? '.' : ',';
  }
  TLocale t(LC_TIME_MASK, localeTempo);
  std::string horaAmPm = t.Texto(T_FMT_AMPM);
  // This is the 12-hour time format that replaces "%r" in the three formats below.
  if (horaAmPm.empty()) horaAmPm = "%I:%M:%S %p";
  std::string data = SubstituiHoraAmPm(t.Texto(D_FMT), horaAmPm);
  std::string hora = SubstituiHoraAmPm(t.Texto(T_FMT), horaAmPm);
  std::string dataHora = SubstituiHoraAmPm(t.Texto(D_T_FMT), horaAmPm);
  // Replaces the two-character directive `de`, resuming after the inserted text so a repeat inside
  // it is kept.
  auto troca = [](std::string f, const char* de, const std::string& para) {
    for (auto p = f.find(de); p != std::string::npos; p = f.find(de, p + para.size()))
      f.replace(p, 2, para);
    return f;
  };
  if (data.empty()) data = "%m/%d/%y";
  if (hora.empty()) hora = "%H:%M:%S";
  // "%x" and "%X" inside the full date-time format become the locale's date and time formats. This
  // way the long date follows the locale's own order. An empty result falls back to the C locale's
  // default.
  dataHora = troca(troca(dataHora, "%x", data), "%X", hora);
  if (dataHora.empty()) dataHora = "%a %b %e %H:%M:%S %Y";
  // Separators come from the locale's own date and time formats. They are handed to the conversion
  // so they turn into "/" and ":".
  r.SeparadorData = SeparadorEntreDiretivas(data);
  r.SeparadorHora = SeparadorEntreDiretivas(hora);
  TOpcoesConversaoStrftime o;
  o.SeparadorData = r.SeparadorData;
  o.SeparadorHora = r.SeparadorHora;
  r.FormatoDataCurta = ConverteFormatoStrftime(data, o);
  r.FormatoHoraLonga = ConverteFormatoStrftime(hora, o);
  // The short time is the long time without seconds. The long date is the date stretch of the full
  // date-time format, and it falls back to the short date when that stretch has no date directive.
  o.SemSegundos = true;
  r.FormatoHoraCurta = ConverteFormatoStrftime(hora, o);
  o.SemSegundos = false;
  o.SoData = true;
  r.FormatoDataLonga = ConverteFormatoStrftime(dataHora, o);
  if (r.FormatoDataLonga.empty()) r.FormatoDataLonga = r.FormatoDataCurta;
  std::string am = t.Texto(AM_STR), pm = t.Texto(PM_STR);
  r.DesignadorManha = am.empty() ? "AM" : am;
  r.DesignadorTarde = pm.empty() ? "PM" : pm;
  // January and Sunday come first, as the name arrays expect.
  for (int i = 0; i < 12; ++i) {
    r.NomesMesCurtos[i] = t.Texto(ABMON_1 + i);
    r.NomesMesLongos[i] = t.Texto(MON_1 + i);
  }
  for (int i = 0; i < 7; ++i) {
    r.NomesDiaCurtos[i] = t.Texto(ABDAY_1 + i);
    r.NomesDiaLongos[i] = t.Texto(DAY_1 + i);
  }
  return r;
}

// An empty name makes newlocale take the locale from the environment variables; the whole static
// set is replaced.
void CarregaConfiguracoesRegionais() {
  ConfiguracoesRegionais() = LeConfiguracoesRegionais("", "");
}

}  // namespace quadrel
