-- The office's comprehensive property product as new business takes it: sold to clients of every
-- market segment (a new client starts as a commercial one, and the Major option of the general
-- information is never open to a user), and issued under policy numbers of its own range.
UPDATE tproduct SET market_segment_cd = NULL WHERE ref_group_cd = 'CHN001' AND product_cd = '0601';
INSERT INTO tpolrnge (ref_group_cd, product_cd, branch_cd, range_prefix, lower_limit, upper_limit, next_no)
VALUES ('CHN001', '0601', '', 'PC', 1, 99999999, 3001);
