// The header of the folder beside the higher one.
#pragma once
