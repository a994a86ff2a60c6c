// The walks' driver of zozoderi: none; it simulates its series and reads no data file.
