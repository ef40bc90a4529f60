// The least that an SDL program can do, which pellow-bench holds the game against: it shows one empty frame in a window
// like the game's, writes a line, and stays until it is killed.

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main() {
    SDL_Rect desktop{};
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return EXIT_FAILURE;
    }
    const int height = desktop.h * 9 / 10;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16,
                                          height, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        return EXIT_FAILURE;
    }
    SDL_ShowWindow(window);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::puts("ready");
    std::fflush(stdout);
    pause();
}
