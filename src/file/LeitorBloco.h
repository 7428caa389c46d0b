#pragma once
// The syntax of one component block, read into plain values before anything is assigned, so a
// syntax error changes no object.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quadrel {

struct TValorBloco {
  enum TTipo : std::uint8_t {
    vbIdentificador,
    vbInteiro,
    vbFlutuante,
    vbString,
    vbConjunto,
    vbLista
  };
  TTipo Tipo = vbIdentificador;
  std::int64_t Inteiro = 0;
  long double Flutuante = 0;
  std::string Texto;                 // identifier, or the string in Windows-1252
  std::vector<std::string> Membros;  // set members as written
  std::vector<TValorBloco> Itens;    // list items
};

struct TLinhaBloco {
  std::vector<std::string> Nomes;  // the dotted path, name by name, as written
  TValorBloco Valor;
  int Linha = 0;  // counted from the header line (1)
};

struct TBlocoLido {
  std::string Nome;  // empty when the header has none
  std::string Classe;
  std::vector<TLinhaBloco> Propriedades;
};

// Parses "object [Name:] Class", the property lines and "end"; what follows "end" is ignored.
// Throws ELeitura with "<message> on line <n>".
TBlocoLido LeBloco(std::string_view texto);

}  // namespace quadrel
