#pragma once
// Reading dates and times from text and writing them in the date-time format language. Both
// follow ConfiguracoesRegionais().
#include <string>

namespace quadrel {

// A calendar date (years 1 to 9999) with a time of day. A time read alone carries 30 December 1899.
struct TDataHora {
  int Ano = 1899;
  int Mes = 12;
  int Dia = 30;
  int Hora = 0;
  int Minuto = 0;
  int Segundo = 0;
  int Milissegundo = 0;
  bool operator==(const TDataHora&) const = default;
};

int DiasNoMes(int ano, int mes);
// 0 = Sunday.
int DiaDaSemana(int ano, int mes, int dia);

// A date, a date and a time, or a time alone. EConversao "'<texto>' is not a valid date and time".
TDataHora LeDataHora(const std::string& texto);
// The same with two-digit years and missing years taken relative to `anoAtual`.
TDataHora LeDataHora(const std::string& texto, int anoAtual);

// Writes `valor` by a date-time format ("" means "c"); at most 256 characters.
std::string FormataDataHora(const std::string& formato, const TDataHora& valor);

}  // namespace quadrel
