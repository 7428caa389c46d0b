#pragma once
// Regional settings: separators, date and time formats and names that the number and date formats
// follow. Read once at start-up from the environment's POSIX locale; tests fill them explicitly.
#include <array>
#include <string>

namespace quadrel {

struct TConfiguracoesRegionais {
  char SeparadorDecimal = '.';
  char SeparadorMilhar = ',';  // '\0' when the locale groups without a separator
  char SeparadorData = '/';    // '\0' when there is none
  char SeparadorHora = ':';    // '\0' when there is none
  // Date-time formats in the language of FormataDataHora.
  std::string FormatoDataCurta = "mm/dd/yyyy";
  std::string FormatoDataLonga = "dddd, mmmm dd, yyyy";
  std::string FormatoHoraCurta = "hh:nn";
  std::string FormatoHoraLonga = "hh:nn:ss";
  std::string DesignadorManha = "AM";
  std::string DesignadorTarde = "PM";
  std::array<std::string, 12> NomesMesCurtos;  // January first
  std::array<std::string, 12> NomesMesLongos;
  std::array<std::string, 7> NomesDiaCurtos;  // Sunday first
  std::array<std::string, 7> NomesDiaLongos;
  std::string NomeEra;    // the Gregorian calendar has none here
  int JanelaSeculo = 50;  // two-digit years fall in the hundred years from this many years back
};

// The settings of the whole process. All texts are Windows-1252.
TConfiguracoesRegionais& ConfiguracoesRegionais();

// Reads the regional settings once from the environment's POSIX locale (LC_ALL, LC_NUMERIC,
// LC_TIME, LANG) into ConfiguracoesRegionais().
void CarregaConfiguracoesRegionais();

// The settings of named locales: numbers from `localeNumerico`, dates and names from
// `localeTempo` ("" means the environment's choice). A locale that cannot be loaded counts as "C".
TConfiguracoesRegionais LeConfiguracoesRegionais(const char* localeNumerico,
                                                 const char* localeTempo);

// Brazilian Portuguese, written out: the reference set of the tests and examples.
TConfiguracoesRegionais ConfiguracoesPortuguesBrasil();

// A strftime format turned into the date-time language: the given separators become "/" and ":",
// other literal letters are quoted; seconds and time directives are dropped on request.
struct TOpcoesConversaoStrftime {
  char SeparadorData = '/';
  char SeparadorHora = ':';
  bool SoData = false;       // keep the date part only, with day and month names written long
  bool SemSegundos = false;  // drop the seconds and the separator before them
};
std::string ConverteFormatoStrftime(const std::string& formato,
                                    const TOpcoesConversaoStrftime& opcoes);

}  // namespace quadrel
