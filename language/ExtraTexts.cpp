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
    // The question before the game ends from the main view (a banner) and the keys that answer
    // it (a hint line); seen together, both in the accented face.
    {"QUIT_GAME",
     {"QUIT THE GAME?", "ВЫЙТИ ИЗ ИГРЫ?", "¿SALIR DEL JUEGO?", "QUITTER LE JEU ?", "SPIEL BEENDEN?",
      "SPEL AFSLUITEN?", "USCIRE DAL GIOCO?", "退出游戏？", "SAIR DO JOGO?"},
     {0.16f, 0.16f, 0.16f, 0.16f, 0.16f, 0.16f, 0.16f, 0.16f, 0.16f},
     {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"QUIT_KEYS",
     {"Esc or B: quit — Enter, A or a tap: stay", "Esc или B: выйти — Enter, A или касание: остаться",
      "Esc o B: salir — Intro, A o un toque: seguir", "Échap ou B : quitter — Entrée, A ou un appui : rester",
      "Esc oder B: beenden – Eingabe, A oder Tippen: bleiben", "Esc of B: afsluiten – Enter, A of tikken: blijven",
      "Esc o B: esci — Invio, A o un tocco: resta", "Esc 或 B：退出——回车、A 或轻触：继续游戏",
      "Esc ou B: sair — Enter, A ou um toque: ficar"},
     {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f},
     {1, 1, 1, 1, 1, 1, 1, 1, 1}},
}};

}  // namespace Orvane::Language
