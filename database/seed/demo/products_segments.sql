-- The office's comprehensive property product is sold to clients of every market segment: a new
-- client starts as a commercial one, and the Major option of the general information is never
-- open to a user.
UPDATE tproduct SET market_segment_cd = NULL WHERE ref_group_cd = 'CHN001' AND product_cd = '0601';
