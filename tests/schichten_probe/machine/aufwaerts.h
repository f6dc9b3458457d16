// A machine header that reaches into the ladders: the layer check must refuse it.
#pragma once

#include "kernel/clip.h"
#include "ladders/sektion.h"
