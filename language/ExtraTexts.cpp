// The desktop menus' labels, kept apart from the fixed table so its rows and ids stay as they
// are. Columns as in the fixed table: English, Russian, Spanish, French, German, Dutch, Italian,
// Chinese, Portuguese. Fonts as there: 0 the bold display face, 1 the face with Cyrillic, Han and
// accented Latin (every Russian and Chinese text, and any text with an accent), 2 the speech face.
// Texts seen together keep one face per language: both states of a toggle, and the options
// view's captions, take font 1 when one of them has an accent.
#include "language/TextTable.h"

namespace Orvane::Language {

const std::array<ExtraText, kExtraTextCount> kExtraTexts = {{
    // Buttons of the main view and the options view, on a pill button's face.
    {"OPTIONS",
     {"OPTIONS", "НАСТРОЙКИ", "OPCIONES", "OPTIONS", "OPTIONEN", "OPTIES", "OPZIONI", "选项", "OPÇÕES"},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
     {0, 1, 0, 0, 0, 0, 0, 1, 1}},
    {"HIGH_SCORES",
     {"SCORES", "РЕКОРДЫ", "RÉCORDS", "SCORES", "REKORDE", "TOPSCORES", "PUNTEGGI", "高分榜", "RECORDES"},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
     {0, 1, 1, 0, 0, 0, 0, 1, 0}},
    {"SOUND_ON",
     {"SOUND: ON", "ЗВУК: ВКЛ", "SONIDO: SÍ", "SON : OUI", "TON: AN", "GELUID: AAN", "SUONO: SÌ", "声音：开",
      "SOM: LIGADO"},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.075f},
     {0, 1, 1, 0, 0, 0, 1, 1, 0}},
    {"SOUND_OFF",
     {"SOUND: OFF", "ЗВУК: ВЫКЛ", "SONIDO: NO", "SON : NON", "TON: AUS", "GELUID: UIT", "SUONO: NO", "声音：关",
      "SOM: DESLIGADO"},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.075f},
     {0, 1, 1, 0, 0, 0, 1, 1, 0}},
    // Captions of the options view's rows, set right of the buttons they name.
    {"MUSIC",
     {"MUSIC", "МУЗЫКА", "MÚSICA", "MUSIQUE", "MUSIK", "MUZIEK", "MUSICA", "音乐", "MÚSICA"},
     {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f},
     {0, 1, 1, 1, 0, 0, 0, 1, 1}},
    {"EFFECTS",
     {"EFFECTS", "ЭФФЕКТЫ", "EFECTOS", "EFFETS", "EFFEKTE", "EFFECTEN", "EFFETTI", "音效", "EFEITOS"},
     {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f},
     {0, 1, 1, 1, 0, 0, 0, 1, 1}},
    {"FULL_SCREEN",
     {"FULL SCREEN", "ПОЛНЫЙ ЭКРАН", "PANTALLA COMPLETA", "PLEIN ÉCRAN", "VOLLBILD", "VOLLEDIG SCHERM",
      "SCHERMO INTERO", "全屏", "TELA CHEIA"},
     {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f},
     {0, 1, 1, 1, 0, 0, 0, 1, 1}},
    // The full-screen button's state: a word alone on its button, as large as START; the longest
    // Portuguese one a size smaller to keep clear of the button's rounded ends.
    {"ON",
     {"ON", "ВКЛ", "SÍ", "OUI", "AN", "AAN", "SÌ", "开", "LIGADO"},
     {0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.1f},
     {0, 1, 1, 0, 0, 0, 1, 1, 0}},
    {"OFF",
     {"OFF", "ВЫКЛ", "NO", "NON", "AUS", "UIT", "NO", "关", "DESLIGADO"},
     {0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.125f, 0.1f},
     {0, 1, 1, 0, 0, 0, 1, 1, 0}},
    // The steering hint over the play until the player first steers.
    {"STEER_HINT",
     {"STEER WITH UP / DOWN\nOR HOLD THE TOP OR BOTTOM HALF", "РУЛИ КЛАВИШАМИ ВВЕРХ / ВНИЗ\nИЛИ ДЕРЖИ ВЕРХ ИЛИ НИЗ ЭКРАНА",
      "GIRA CON ARRIBA / ABAJO\nO MANTÉN LA MITAD DE ARRIBA O ABAJO", "DIRIGE AVEC HAUT / BAS\nOU MAINTIENS LE HAUT OU LE BAS",
      "STEUERE MIT HOCH / RUNTER\nODER HALTE OBEN ODER UNTEN", "STUUR MET OMHOOG / OMLAAG\nOF HOUD DE BOVEN- OF ONDERKANT",
      "GUIDA CON SU / GIÙ\nO TIENI PREMUTO IN ALTO O IN BASSO", "用上／下键转向\n或按住屏幕上半或下半部分",
      "GUIE COM CIMA / BAIXO\nOU SEGURE EM CIMA OU EMBAIXO"},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
     {0, 1, 1, 0, 0, 0, 1, 1, 0}},
    // The end screens: the game-over title, the result's captions and the new-best mark.
    {"GAME_OVER_TITLE",
     {"GAME OVER", "ИГРА ОКОНЧЕНА", "FIN DEL JUEGO", "PARTIE TERMINÉE", "SPIEL VORBEI", "GAME OVER", "PARTITA FINITA",
      "游戏结束", "FIM DE JOGO"},
     {0.16f, 0.14f, 0.15f, 0.14f, 0.16f, 0.16f, 0.15f, 0.16f, 0.16f},
     {0, 1, 0, 1, 0, 0, 0, 1, 0}},
    {"RESULT_SCORE",
     {"SCORE", "СЧЁТ", "PUNTOS", "SCORE", "PUNKTE", "SCORE", "PUNTI", "得分", "PONTOS"},
     {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f},
     {0, 1, 0, 0, 0, 0, 0, 1, 0}},
    {"RESULT_BEST",
     {"BEST", "РЕКОРД", "MEJOR", "RECORD", "BESTWERT", "RECORD", "RECORD", "最佳", "RECORDE"},
     {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f},
     {0, 1, 0, 0, 0, 0, 0, 1, 0}},
    {"RESULT_LEVEL",
     {"LEVEL", "УРОВЕНЬ", "NIVEL", "NIVEAU", "LEVEL", "LEVEL", "LIVELLO", "关卡", "NÍVEL"},
     {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f},
     {0, 1, 0, 0, 0, 0, 0, 1, 1}},
    {"NEW_BEST",
     {"NEW BEST!", "НОВЫЙ РЕКОРД!", "¡NUEVO RÉCORD!", "NOUVEAU RECORD !", "NEUER BESTWERT!", "NIEUW RECORD!",
      "NUOVO RECORD!", "新纪录！", "NOVO RECORDE!"},
     {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.08f},
     {0, 1, 1, 0, 0, 0, 0, 1, 0}},
    // Under the loading screen's hints, which a tap or a key skips.
    {"TAP_TO_SKIP",
     {"TAP TO SKIP", "НАЖМИ, ЧТОБЫ ПРОПУСТИТЬ", "TOCA PARA SALTAR", "TOUCHE POUR PASSER", "TIPPEN ZUM ÜBERSPRINGEN",
      "TIK OM OVER TE SLAAN", "TOCCA PER SALTARE", "点击跳过", "TOQUE PARA PULAR"},
     {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f},
     {0, 1, 0, 0, 1, 0, 0, 1, 0}},
}};

}  // namespace Orvane::Language
