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
  std::string Caminho;  // the dotted path as written ("Texto.Fonte.Style")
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

// A block as the layout file's line splitter cut it: its header line (empty when the splitter
// found none) and the lines after it, up to but not including the line that ends it, which
// stands for "end". The block holds exactly that one object: an "object" or "end" keyword among
// its lines, in any letter case or after tabs, is a syntax error, since the splitter did not see
// it. Line numbers count in the file, the header being on line linhaCabecalho.
TBlocoLido LeBlocoDoArquivo(std::string_view cabecalho, std::string_view corpo, int linhaCabecalho);

}  // namespace quadrel
