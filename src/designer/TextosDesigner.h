#pragma once
// The designer's own texts: questions, warnings, captions and the labels of new nodes.
#include <QString>

namespace quadrel::textos {

inline QString Atencao() {
  return QStringLiteral(u"Atenção");
}
// The overwrite question's caption is spelled without the tilde.
inline QString AtencaoSemTil() {
  return QStringLiteral(u"Atençao");
}
inline QString SalvarArquivoAberto() {
  return QStringLiteral(u"Salvar o arquivo aberto?");
}
inline QString ArquivoJaExiste() {
  return QStringLiteral(u"O arquivo já existe, salvar mesmo assim?");
}
inline QString NaoHaArquivoAberto() {
  return QStringLiteral(u"Não há arquivo aberto.");
}
inline QString NaoHaImpressoras() {
  return QStringLiteral(u"Não há impressoras instaladas.");
}
inline QString SelecioneItemOuSessao() {
  return QStringLiteral(u"Selecione um item ou sessão a qual o item pertencerá.");
}
inline QString ExcluirSessao() {
  return QStringLiteral(u"Deseja excluir a sessão e todos os itens dela?");
}
inline QString RotuloNovoLayout() {
  return QStringLiteral(u"Arquivo");
}
inline QString RotuloNovaSessao() {
  return QStringLiteral(u"Nova Sessão");
}
// Windows-1252, like every text of the model.
inline constexpr const char* kTextoNovoItem = "(Novo Item)";

}  // namespace quadrel::textos
