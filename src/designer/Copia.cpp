#include "designer/Copia.h"

#include <QMimeData>

#include "designer/NoArvore.h"
#include "file/ArquivoLayout.h"
#include "model/Layout.h"
#include "platform/qt/Plataforma.h"
#include "util/Erro.h"

namespace quadrel {

namespace {

constexpr const char* kMensagemCopiaInvalida =
    "O texto colado n\xE3o \xE9 uma sess\xE3o nem um item de layout.";

void LimpaNomes(TComponent& objeto) {
  objeto.SetName("");
  for (int i = 0; i < objeto.ComponentCount(); ++i) LimpaNomes(*objeto.Components(i));
}

// Takes every owned component out of its owner, keeping the order.
std::vector<std::unique_ptr<TComponent>> SoltaFilhos(TComponent& dono) {
  std::vector<std::unique_ptr<TComponent>> filhos;
  while (dono.ComponentCount() > 0) {
    TComponent* f = dono.Components(0);
    dono.RemoveComponent(f);
    filhos.emplace_back(f);
  }
  return filhos;
}

}  // namespace

std::string TextoDaCopia(const TComponent& objeto) {
  std::string texto = LayoutParaTexto(objeto);
  return texto.substr(kPrimeiraLinhaLayout.size() + 2);
}

TCopiaLida LeCopia(std::string_view texto) {
  std::string arquivo;
  if (texto.substr(0, kPrimeiraLinhaLayout.size()) != kPrimeiraLinhaLayout) {
    arquivo.reserve(texto.size() + kPrimeiraLinhaLayout.size() + 2);
    arquivo.append(kPrimeiraLinhaLayout).append("\r\n");
  }
  arquivo.append(texto);
  // The reader's messages name the clipboard where they would name a file.
  std::unique_ptr<TComponent> raiz(
      AbreLayoutDeTexto(arquivo, nullptr, "\xC1rea de transfer\xEAncia"));
  LimpaNomes(*raiz);
  TCopiaLida copia;
  if (dynamic_cast<TItemLayout*>(raiz.get()) != nullptr && raiz->ComponentCount() == 0) {
    copia.Itens.push_back(std::move(raiz));
  } else if (dynamic_cast<TloSessao*>(raiz.get()) != nullptr) {
    copia.Sessoes.push_back(std::move(raiz));
  } else if (dynamic_cast<TloLayout*>(raiz.get()) != nullptr) {
    copia.Sessoes = SoltaFilhos(*raiz);
  } else {
    throw ELeitura(kMensagemCopiaInvalida);
  }
  // Only the designer's own shape pastes: sections of items, items of nothing.
  for (const auto& s : copia.Sessoes)
    if (!SessaoDeItens(*s)) throw ELeitura(kMensagemCopiaInvalida);
  return copia;
}

std::unique_ptr<QMimeData> DadosDaCopia(const TComponent& objeto) {
  const std::string texto = TextoDaCopia(objeto);
  auto dados = std::make_unique<QMimeData>();
  // The blocks are printable ASCII with CR LF, so the same bytes serve as plain text.
  dados->setData(kTipoMimeCopia, QByteArray(texto.data(), static_cast<qsizetype>(texto.size())));
  dados->setText(QString::fromLatin1(texto.data(), static_cast<qsizetype>(texto.size())));
  return dados;
}

std::string TextoParaColar(const QMimeData& dados) {
  if (dados.hasFormat(kTipoMimeCopia)) return dados.data(kTipoMimeCopia).toStdString();
  // Text from elsewhere may hold any character; the reader judges it in the engine's code page.
  return TextoWin1252(dados.text());
}

}  // namespace quadrel
