// The published properties of the layout classes, in declared order, with their declared
// defaults.
#include <typeinfo>
#include <utility>

#include "model/Layout.h"
#include "model/PropriedadesCampos.h"

namespace quadrel {

// Declared ahead of its definition at the end of this file. It pairs each model class's type_info
// with the table that the helpers below build for that class.
std::vector<std::pair<const std::type_info*, std::vector<TPropriedade>>> TabelasDoModelo();

namespace {

using namespace campos;
using enum TTipoPropriedade;

// Puts the properties every component shares first, from PropriedadesComponente, and then appends
// the class's own in the order given. DaSessao, for example, gets the shared list followed by
// Nome.
std::vector<TPropriedade> Componente(std::initializer_list<TPropriedade> proprias) {
  std::vector<TPropriedade> lista = PropriedadesComponente();
  lista.insert(lista.end(), proprias);
  return lista;
}

// Campo binds a member directly, and Acessor goes through a getter and a setter. SubObjeto names a
// nested object, and CampoComPadrao also declares a default. MostraNaTela's default is 1, so a
// layout shown on screen leaves it out of the file.
std::vector<TPropriedade> DoLayout() {
  using L = TloLayout;
  return Componente({
      Campo<&L::Nome, tpString>("Nome"),
      Campo<&L::Tipo, tpEnumeracao, InfoTloTipoRelatorio>("Tipo"),
      SubObjeto<&L::Variaveis, tpStringList>("Variaveis"),
      SubObjeto<&L::CodigosControle>("CodigosControle"),
      Acessor<&L::Papel, &L::SetPapel, tpEnumeracao, InfoTXaTipoPapel>("Papel"),
      Acessor<&L::Orientacao, &L::SetOrientacao, tpEnumeracao, InfoTXaOrientacao>("Orientacao"),
      Acessor<&L::PagAlturaMM, &L::SetPagAlturaMM, tpDouble>("PagAlturaMM"),
      Acessor<&L::PagLarguraMM, &L::SetPagLarguraMM, tpDouble>("PagLarguraMM"),
      CampoComPadrao<&L::MostraNaTela, tpBooleano, InfoBoolean>("MostraNaTela", 1),
      Campo<&L::MargemSuperiorMM, tpDouble>("MargemSuperiorMM"),
      Campo<&L::MargemEsquerdaMM, tpDouble>("MargemEsquerdaMM"),
  });
}

std::vector<TPropriedade> DaSessao() {
  return Componente({Campo<&TloSessao::Nome, tpString>("Nome")});
}

// Holds only sub-objects. The position, text, line and image values come from the tables of the
// sub-objects' classes, not from here.
std::vector<TPropriedade> DoItem() {
  using I = TItemLayout;
  return Componente({
      SubObjeto<&I::Posicao>("Posicao"),
      SubObjeto<&I::Texto>("Texto"),
      SubObjeto<&I::Linhas>("Linhas"),
      SubObjeto<&I::Imagem>("Imagem"),
  });
}

// Not built on Componente, so it has no shared properties. With no declared default, a coordinate
// counts as changed against a model object, or, without one, whenever it is not zero.
std::vector<TPropriedade> DaPosicao() {
  using P = TloPosicao;
  return {
      Campo<&P::Top, tpDouble>("Top"),
      Campo<&P::Left, tpDouble>("Left"),
      Campo<&P::Bottom, tpDouble>("Bottom"),
      Campo<&P::Right, tpDouble>("Right"),
  };
}

// Only AlinhamentoHorizontal declares a default (taLeftJustify, position 0). ValorOmitido leaves
// out an ordinal only when it equals a declared default. So AlinhamentoVertical is always written,
// even as avCentro, which is also 0.
std::vector<TPropriedade> DoTexto() {
  using T = TloTexto;
  return {
      CampoComPadrao<&T::AlinhamentoHorizontal, tpEnumeracao, InfoTAlignment>(
          "AlinhamentoHorizontal", taLeftJustify),
      Campo<&T::AlinhamentoVertical, tpEnumeracao, InfoTloAlinhamentoVertical>(
          "AlinhamentoVertical"),
      Campo<&T::TextoVariavel, tpString>("TextoVariavel"),
      SubObjeto<&T::Fonte>("Fonte"),
      SubObjeto<&T::FonteRAW>("FonteRAW"),
      Campo<&T::CaracterInicial, tpInteiro>("CaracterInicial"),
      Campo<&T::WordWrap, tpBooleano, InfoBoolean>("WordWrap"),
      Campo<&T::WordWrapCtrlEnter, tpBooleano, InfoBoolean>("WordWrapCtrlEnter"),
      Campo<&T::SaltoLinhaMM, tpDouble>("SaltoLinhaMM"),
      Campo<&T::Mascara, tpString>("Mascara"),
      Campo<&T::AnguloTexto, tpExtended>("AnguloTexto"),
  };
}

// tf10cpi is the first member and has value 0, though it is not the smallest pitch. The Estilo
// default of 0 is the empty set, so a plain style is left out.
std::vector<TPropriedade> DaFonteRAW() {
  using F = TloFonteRAW;
  return {
      CampoComPadrao<&F::Tamanho, tpEnumeracao, InfoTloTamanhoFonteRAW>("Tamanho", tf10cpi),
      CampoComPadrao<&F::Estilo, tpConjunto, InfoTFontStyles>("Estilo", 0),
  };
}

// Every default here is zero: psSolid, 0, clBlack and false. A solid black line of width 0 without
// rounded corners therefore writes none of these properties.
std::vector<TPropriedade> DasLinhas() {
  using L = TloLinhas;
  return {
      CampoComPadrao<&L::Linha, tpEnumeracao, InfoTPenStyle>("Linha", psSolid),
      CampoComPadrao<&L::Espessura, tpInteiro>("Espessura", 0),
      CampoComPadrao<&L::CorDaLinha, tpCor>("CorDaLinha", clBlack),
      CampoComPadrao<&L::RoundRect, tpBooleano, InfoBoolean>("RoundRect", 0),
  };
}

std::vector<TPropriedade> DaImagem() {
  return {Campo<&TloImagem::Imagem, tpString>("Imagem")};
}

std::vector<TPropriedade> DaFonte() {
  using F = TFont;
  // Built on its own so that its Armazenada flag can be cleared before it joins the list. It keeps
  // its place between Pitch and Style.
  TPropriedade tamanho = Acessor<&F::Size, &F::SetSize, tpInteiro>("Size");
  tamanho.Armazenada = false;
  return {
      Campo<&F::Charset, tpCharset>("Charset"),
      Campo<&F::Color, tpCor>("Color"),
      Acessor<&F::Height, &F::SetHeight, tpInteiro>("Height"),
      Acessor<&F::Name, &F::SetName, tpString>("Name"),
      CampoComPadrao<&F::Pitch, tpEnumeracao, InfoTFontPitch>("Pitch", fpDefault),
      tamanho,
      Campo<&F::Style, tpConjunto, InfoTFontStyles>("Style"),
  };
}

// The control codes are strings with no declared default. EntreLinhasDiv is a byte, which typed
// input limits to 0 to 255, and EntreLinhasTipo is an enumeration with no default.
std::vector<TPropriedade> DosCodigos() {
  using C = TloCodigosControleImpressora;
  return {
      Campo<&C::Inicializacao, tpString>("Inicializacao"),
      Campo<&C::Finalizacao, tpString>("Finalizacao"),
      Campo<&C::Fonte5cpi, tpString>("Fonte5cpi"),
      Campo<&C::Fonte6cpi, tpString>("Fonte6cpi"),
      Campo<&C::Fonte10cpi, tpString>("Fonte10cpi"),
      Campo<&C::Fonte12cpi, tpString>("Fonte12cpi"),
      Campo<&C::Fonte17cpi, tpString>("Fonte17cpi"),
      Campo<&C::Fonte20cpi, tpString>("Fonte20cpi"),
      Campo<&C::AtivaNegrito, tpString>("AtivaNegrito"),
      Campo<&C::DesatNegrito, tpString>("DesatNegrito"),
      Campo<&C::AtivaItalico, tpString>("AtivaItalico"),
      Campo<&C::DesatItalico, tpString>("DesatItalico"),
      Campo<&C::AtivaSublinhado, tpString>("AtivaSublinhado"),
      Campo<&C::DesatSublinhado, tpString>("DesatSublinhado"),
      Campo<&C::AtivaRiscado, tpString>("AtivaRiscado"),
      Campo<&C::DesatRiscado, tpString>("DesatRiscado"),
      Campo<&C::SaltoPagina, tpString>("SaltoPagina"),
      Campo<&C::RetornoCarro, tpString>("RetornoCarro"),
      Campo<&C::SaltoLinha, tpString>("SaltoLinha"),
      Campo<&C::EntreLinhas, tpString>("EntreLinhas"),
      Campo<&C::EntreLinhasDiv, tpByte>("EntreLinhasDiv"),
      Campo<&C::EntreLinhasTipo, tpEnumeracao, InfoTloTipoSaltoLinha>("EntreLinhasTipo"),
  };
}

}  // namespace

// Each call builds every table anew. TStringList gets an empty table, because its lines are
// reached through tpStringList properties, which DifereDoPadrao judges by whether the list holds a
// line.
std::vector<std::pair<const std::type_info*, std::vector<TPropriedade>>> TabelasDoModelo() {
  // Items and their sub-objects first: the reader resolves most paths on them.
  return {
      {&typeid(TItemLayout), DoItem()},   {&typeid(TloTexto), DoTexto()},
      {&typeid(TloPosicao), DaPosicao()}, {&typeid(TFont), DaFonte()},
      {&typeid(TloLinhas), DasLinhas()},  {&typeid(TloFonteRAW), DaFonteRAW()},
      {&typeid(TloImagem), DaImagem()},   {&typeid(TloSessao), DaSessao()},
      {&typeid(TloLayout), DoLayout()},   {&typeid(TloCodigosControleImpressora), DosCodigos()},
      {&typeid(TStringList), {}},
  };
}

}  // namespace quadrel
