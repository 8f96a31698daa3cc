#include "game/battle/GameplayController.h"
