// The dialogue-script engine shared by the play, title and ending scenes.
// The script language arrives with the dialogue work; for now it only holds
// the state the scenes clear between games.
#pragma once

class CText {
public:
    void Clear() { running = false; }

    bool running = false;
};
