#pragma once

// How island pieces are counted. The counting itself is among AppManager's operations.
namespace pellow {

inline constexpr int IslandCount = 20;
inline constexpr int PiecesPerIsland = 6;
inline constexpr int LastIsland = IslandCount - 1;
inline constexpr int LastPiece = PiecesPerIsland - 1;

/// The standing is booked in the database with the level that moves it, and copied into these settings once that has
/// been committed, and at every start.
inline constexpr const char* IslandIndexKey = "CurrentIslandIndex";
inline constexpr const char* PieceIndexKey = "CurrentPieceIndex";
/// Set once the last island's last piece has been earned.
inline constexpr const char* IslandsEndKey = "IsIslandEnd";

/// Where the player stands among the islands. An island's last piece is stored as the next island with none, except
/// on the last island.
struct IslandStanding {
    static constexpr int NoPiece = -1;

    int islandIndex = 0;
    /// The last piece earned.
    int pieceIndex = NoPiece;

    /// As last stored. Nothing is stored before the first piece is earned, and the piece is then `firstPiece`.
    static IslandStanding stored(int firstPiece = NoPiece);
    bool hasEveryPiece() const { return islandIndex == LastIsland && pieceIndex == LastPiece; }
};

}  // namespace pellow
